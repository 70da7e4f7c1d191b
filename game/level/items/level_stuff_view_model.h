#pragma once
// LevelStuffViewModel: the view model of a hidden-stuff level. Its items are the picture's items;
// the items still to find are listed goal by goal (an item in two goals comes twice). It owns the
// container object like the regular view model.
//
//   float scale = viewModel.ScaleLevelImage(zoneWorldRect);       // picture fitted into the zone
//   viewModel.CompleteEnvironment(zoneWorldRect, shinePoint, onStarted, onDone).Forget();
//
// The win animation (CompleteEnvironment): the front layer goes transparent, one frame later a
// sequence waits 0.33 s, calls onAnimationStarted, then either fades the front back in while the
// picture scales to fit the zone and the foreground moves to the shine point (0.66 s), or, when the
// picture has a glitter highlight, grows the highlight from nothing (1.2 s) while the picture scales
// to fit (1.2 s) and moves to the origin and the foreground to the shine point (0.5 s). The picture
// draws above the UI (a sorting group at ABOVE_UI_LEVEL) meanwhile. The task ends when the sequence
// is built; the callback runs when it completes. Nothing runs when the picture is gone by then.
#include <functional>
#include <memory>
#include <vector>

#include "game/level/items/level_environments.h"
#include "game/level/items/level_view_model.h"
#include "platform/async/task.h"
#include "platform/base/rect.h"
#include "platform/base/vector.h"

namespace game {

class LevelShape;

class LevelStuffViewModel : public LevelViewModel {
 public:
  static constexpr float kIntervalSeconds = 0.33f;
  static constexpr float kFadeSeconds = 0.66f;
  static constexpr float kGlitterSeconds = 1.2f;
  static constexpr float kMoveSeconds = 0.5f;

  // Throws ArgumentNullException naming the missing type.
  LevelStuffViewModel(std::shared_ptr<LevelStuffEnvironment> environment, std::shared_ptr<game::LevelShape> shape);

  const LevelStuffEnvironment& Environment() const { return *_environment; }
  const std::shared_ptr<game::LevelShape>& LevelShape() const { return _shape; }

  std::vector<platform::Ref<SelectableItem>> GetItems() const override;
  std::vector<platform::Ref<SelectableItem>> GetNonCollectedItems() const override;
  void Dispose() override;

  // The uniform scale that fits the picture (the level shape's size) into a world rectangle.
  float ScaleLevelImage(const platform::Rect& zoneWorld) const;
  platform::async::Task<void> CompleteEnvironment(platform::Rect zoneWorld, platform::Vector3 worldShinePoint,
                                                  std::function<void()> onAnimationStarted,
                                                  std::function<void()> callback);

 private:
  // The animation itself takes what it needs as values: the view model may be disposed and freed
  // while it waits a frame.
  static platform::async::Task<void> PlayCompletion(platform::Ref<LevelStuffImage> picture,
                                                    platform::Ref<LevelRegularContainer> container,
                                                    platform::Vector3 pictureSize, platform::Rect zoneWorld,
                                                    platform::Vector3 worldShinePoint,
                                                    std::function<void()> onAnimationStarted,
                                                    std::function<void()> callback);

  std::shared_ptr<LevelStuffEnvironment> _environment;
  std::shared_ptr<game::LevelShape> _shape;
};

}  // namespace game
