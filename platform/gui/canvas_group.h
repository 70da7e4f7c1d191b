#pragma once
// CanvasGroup: fades and switches off input for a whole subtree at once.
//
//   auto& group = dialog.AddComponent<CanvasGroup>();
//   group.SetAlpha(0.5f);               // every graphic below draws at half its alpha
//   group.SetBlocksRaycasts(false);     // taps pass through the subtree
//   group.SetInteractable(false);       // hits still land but clicks are not delivered
//
// Groups combine down the tree: alphas multiply, the two switches must be on in every group above
// a graphic. A disabled group counts as absent.
#include "platform/scene/component.h"

namespace platform::scene {
class GameObject;
}

namespace platform::gui {

class CanvasGroup;

// What the groups on a node and its ancestors add up to.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // This state with `group` (of a node below) applied.
  GroupState Then(const CanvasGroup& group) const;
};

class CanvasGroup : public scene::Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);  // clamped to [0, 1]
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

  // Every enabled group on `object` and above it, combined.
  static GroupState Resolve(const scene::GameObject& object);

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace platform::gui
