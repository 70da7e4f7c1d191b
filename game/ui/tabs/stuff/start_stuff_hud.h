#pragma once
// StartStuffHUD: the rooms tab's play button state. Enable shows whether the selected level can be
// started; when not, the button and its frame take the palette's off colours and clicks are ignored
// by the tab (it checks IsInteractable).
//
//   hud.Enable(true, false);   // enabled and interactable; the rooms tab always passes false
#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/scene/component.h"

namespace game {

class StartStuffHUD final : public platform::scene::Component {
 public:
  bool IsEnabled = true;
  bool IsInteractable = true;
  platform::Ref<platform::gui::Image> buttonImage;
  platform::Ref<platform::gui::Image> buttonFrameImage;

  // Unless isRequiredADS, also Interactable(trigger).
  void Enable(bool trigger, bool isRequiredADS);
  void Interactable(bool trigger);
};

}  // namespace game
