/*
 * Drives a canvas group's input switches, and on request its opacity, from one flag, with no fade
 * between.
 */
#include "game/core/utils/engine/canvas_group_extensions.h"

#include "platform/gui/canvas_group.h"

namespace game {

void CanvasGroupExtensions::Enable(platform::gui::CanvasGroup& group, bool trigger, bool withAlpha) {
  if (withAlpha) group.SetAlpha(trigger ? 1.0f : 0.0f);
  group.SetBlocksRaycasts(trigger);
  group.SetInteractable(trigger);
}

}  // namespace game
