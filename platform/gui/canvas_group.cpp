/*
 * Reduces the enabled groups on a node and its ancestors to one GroupState.
 */
#include "platform/gui/canvas_group.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace platform::gui {

GroupState GroupState::Then(const CanvasGroup& group) const {
  if (!group.Enabled()) return *this;
  return {alpha * group.Alpha(), interactable && group.Interactable(), blocksRaycasts && group.BlocksRaycasts()};
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

GroupState CanvasGroup::Resolve(const scene::GameObject& object) {
  GroupState state;
  // The walk runs from the node upwards, yet gives the top-down result: products and ands do not
  // depend on order, so 0.5 under 0.4 is 0.2 either way.
  for (const scene::Transform* t = &object.transform(); t; t = t->Parent()) {
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) state = state.Then(*group);
  }
  return state;
}

}  // namespace platform::gui
