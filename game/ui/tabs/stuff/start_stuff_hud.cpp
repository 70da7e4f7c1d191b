/*
 * Keeps two flags: when an ad is required, Enable changes only IsEnabled and leaves the colours
 * and IsInteractable as they were.
 */
#include "game/ui/tabs/stuff/start_stuff_hud.h"

#include "game/ui/kit/colors.h"

namespace game {

void StartStuffHUD::Enable(bool trigger, bool isRequiredADS) {
  IsEnabled = trigger;
  if (!isRequiredADS) Interactable(trigger);
}

void StartStuffHUD::Interactable(bool trigger) {
  if (buttonImage) buttonImage->SetColor(Colors::GetButtonColor(trigger));
  if (buttonFrameImage) buttonFrameImage->SetColor(Colors::GetButtonFrameColor(trigger));
  IsInteractable = trigger;
}

}  // namespace game
