/*
 * Keeps the enabled and interactable flags and tints the button to match the latter.
 */
#include "game/ui/tabs/stuff/start_stuff_hud.h"

namespace game {

platform::Color StartStuffHUD::ButtonColor(bool on) {
  return on ? platform::Color::FromBytes(255, 255, 255) : platform::Color::FromBytes(150, 150, 150);
}

platform::Color StartStuffHUD::ButtonFrameColor(bool on) {
  return on ? platform::Color::FromBytes(255, 255, 255) : platform::Color::FromBytes(120, 120, 120);
}

void StartStuffHUD::Enable(bool trigger, bool isRequiredADS) {
  IsEnabled = trigger;
  // With isRequiredADS set, only IsEnabled changes: Enable(false, true) leaves the colours and
  // IsInteractable as they were.
  if (!isRequiredADS) Interactable(trigger);
}

void StartStuffHUD::Interactable(bool trigger) {
  if (buttonImage) buttonImage->SetColor(ButtonColor(trigger));
  if (buttonFrameImage) buttonFrameImage->SetColor(ButtonFrameColor(trigger));
  IsInteractable = trigger;
}

}  // namespace game
