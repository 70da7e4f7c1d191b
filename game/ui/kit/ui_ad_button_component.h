#pragma once
// UIAdButtonComponent: the look of a watch-ad button, on or off in the palette of Colors.
//
//   {"name": "AdButton", "components": [{"type": "Image", "sprite": "sprites/ui/button_white"},
//     {"type": "Button"}, {"type": "UIAdButtonComponent", "FrameImage": "Frame"}],
//    "children": [{"name": "Frame", ...}, {"name": "Text", ...}]}
//
// Button and Image are the ones on its own object; FrameImage is optional. Interactable colours the
// image and the frame only: whether the button takes taps is the view's decision, so a view that
// turns the button off turns the look off with it. The look starts off until the view says.
// Main thread only.
#include "platform/base/ref.h"
#include "platform/gui/button.h"
#include "platform/gui/image.h"
#include "platform/scene/component.h"

namespace game {

class UIAdButtonComponent final : public platform::scene::Component {
 public:
  void Interactable(bool trigger);
  bool IsOn() const { return _isOn; }

  platform::gui::Button* Button() const { return _button.Get(); }
  platform::gui::Image* Image() const { return _image.Get(); }
  platform::gui::Image* FrameImage() const { return _frameImage.Get(); }
  void SetFrameImage(platform::gui::Image* frame) { _frameImage = frame; }

 protected:
  void Awake() override;

 private:
  platform::Ref<platform::gui::Button> _button;
  platform::Ref<platform::gui::Image> _image;
  platform::Ref<platform::gui::Image> _frameImage;
  bool _isOn = false;
};

}  // namespace game
