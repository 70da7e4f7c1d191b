#pragma once
// UIPolaroid: the regular tab's room picture that fills with stars. A grey copy covers the coloured
// picture from the top down to the fill edge, a shine line sits on the edge, and the bar below counts
// the stars of the picture; past the last picture an in-develop placeholder replaces picture and bar.
//
// Children bound by name: Image, ImageGrey (Images), Shine (Image), Bar (filled Image), BarCount
// (Label), IconStuff, StuffShine, Room, InDevelop. The particle decorations of the edge are not
// drawn by this build; PlayEnd flashes the shine instead.
//
// Tweens target this component and die with it. Main thread only.
#include <memory>
#include <string>

#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/scene/component.h"
#include "platform/tween/sequence.h"

namespace game {

class UIPolaroid final : public platform::scene::Component {
 public:
  static constexpr float kShineMinAlpha = 0.66f;
  static constexpr float kShinePeriod = 1.33f;

  struct Parts {
    platform::gui::Image* image = nullptr;
    platform::gui::Image* imageGrey = nullptr;
    platform::gui::Image* shine = nullptr;
    platform::gui::Image* bar = nullptr;
    platform::gui::Label* barCount = nullptr;
    platform::scene::Transform* iconStuff = nullptr;
    platform::scene::GameObject* stuffShine = nullptr;
    platform::scene::GameObject* room = nullptr;
    platform::scene::GameObject* inDevelop = nullptr;
  };
  void Bind(const Parts& parts);

  void SetSprite(const std::string& sprite);
  void SetBarText(const std::string& text);
  void SetFillAmount(float fill);
  void SetInDevelop(bool flag);
  void PlayEnd();
  std::shared_ptr<platform::tween::Tween> DoStuffScale();
  std::shared_ptr<platform::tween::Tween> HideShine();

  float FillAmount() const { return _fill; }
  std::string BarText() const { return _barCount ? _barCount->Text() : std::string(); }
  platform::gui::Image* Image() const { return _image.Get(); }

 protected:
  void Awake() override;

 private:
  platform::Ref<platform::gui::Image> _image;
  platform::Ref<platform::gui::Image> _imageGrey;
  platform::Ref<platform::gui::Image> _shine;
  platform::Ref<platform::gui::Image> _bar;
  platform::Ref<platform::gui::Label> _barCount;
  platform::Ref<platform::scene::Transform> _iconStuff;
  platform::Ref<platform::scene::GameObject> _stuffShine;
  platform::Ref<platform::scene::GameObject> _room;
  platform::Ref<platform::scene::GameObject> _inDevelop;
  float _fill = 0.0f;
  bool _shineIdle = false;
};

}  // namespace game
