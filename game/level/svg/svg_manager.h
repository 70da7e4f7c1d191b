#pragma once
// SVGManager: the small preview copies of hidden-stuff items shown in the goal UI, and their fade
// while the player drags the picture.
//
//   LevelStuffItem& copy = svgManager->AddSVGImage(item, icon.transform());   // listed, untappable
//   svgManager->HideSVGImages();      // a drag began: every copy fades out in 0.16 s
//   svgManager->ShowSVGImages();      // the drag ended: every copy fades in over 0.66 s
//   svgManager->RemoveSVGImage(&copy);                                        // unlisted, destroyed
//
// A copy is a new object under the parent with its own LevelStuffItem and one child per layer of
// the item (each layer keeps its place, sprite, colour, flips and sorting order). It cannot be hit
// or selected, draws as one sorting group at kSortingOrder (above the screens canvas, below the
// dialogs) and has no world rotation. Under a parent with a UI rectangle (a goal's icon) it fits that
// rectangle and follows it (SVGPreviewFit); under any other parent it has a local scale of
// kPreviewScale and sits at the parent's origin.
// Hide and Show first complete the copies' running fades (with their callbacks), so a hide during a
// show starts from the shown state. The list holds weak handles: copies destroyed by someone else
// (with their parent) are skipped, and dropped by the next Add, Remove, Hide or Show; removing one
// of them changes nothing else.
// Lifetime: one per container (SVGManagerInstaller). Copies belong to their parent's scene; the
// list only watches them. Main thread only.
#include <vector>

#include "game/level/items/level_stuff_item.h"
#include "platform/base/ref.h"
#include "platform/scene/transform.h"

namespace game {

class SVGManager final {
 public:
  static constexpr int kSortingOrder = 3002;
  static constexpr float kPreviewScale = 100.0f;
  static constexpr float kHideSeconds = 0.16f;
  static constexpr float kShowSeconds = 0.66f;

  LevelStuffItem& AddSVGImage(const LevelStuffItem& item, platform::scene::Transform& parent);
  void RemoveSVGImage(const platform::Ref<LevelStuffItem>& copy);
  void HideSVGImages();
  void ShowSVGImages();

  // The copies in the order they were made; one destroyed since the last call reads as empty.
  const std::vector<platform::Ref<LevelStuffItem>>& SVGs() const { return _svgs; }

 private:
  void FadeAll(float alpha, float duration);
  void Prune();

  std::vector<platform::Ref<LevelStuffItem>> _svgs;
};

}  // namespace game
