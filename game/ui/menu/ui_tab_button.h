#pragma once
// UITabButton: one button of the menu's tab bar. Selected, it grows, shows its active background and
// icon and its caption; deselected, it shrinks back. A lock hides nothing but refuses selection and
// shows the Locker; the optional Alert is a badge that Notify pops up.
//
//   {"name": "RoomsButton", "components": [{"type": "UITabButton", "isLocked": true, "isActive": false,
//     "BackgroundActive": "sprites/ui/tab_button_active", "BackgroundInactive": "sprites/ui/tab_button_inactive"}],
//    "children": [{"name": "Background"}, {"name": "Icon", "children": [{"name": "IconEnable"}, {"name": "IconDisable"}]},
//                 {"name": "Text"}, {"name": "Locker"}, {"name": "Alert"}]}
//
// Children bound by name: Background (Image), Icon (RectTransform) with IconEnable and IconDisable
// (Images), Text (Label), Locker, and Alert (optional). A click on the button (its own pointer click)
// raises OnButtonClicked(this); the tabs service decides what it means.
//
// The animations target this component, so they die with it. Main thread only.
#include <string>

#include "game/ui/menu/i_view_tab_button.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/pointer_handlers.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/component.h"
#include "platform/tween/sequence.h"

namespace game {

class UITabButton final : public platform::scene::Component,
                          public IViewTabButton,
                          public INotifiable,
                          public platform::gui::IPointerClickHandler {
 public:
  static constexpr platform::Vector2 kActiveSize{312.0f, 214.0f};
  static constexpr platform::Vector2 kPasiveSize{200.0f, 172.0f};
  static constexpr platform::Vector2 kIconActiveSize{122.0f, 124.0f};
  static constexpr platform::Vector2 kIconPasiveSize{100.0f, 100.0f};
  static constexpr float kSizeSeconds = 0.16f;
  static constexpr float kCaptionSeconds = 0.33f;
  static constexpr float kAlertSeconds = 0.33f;
  static constexpr float kActiveIconY = 24.0f;

  bool IsActive() const override { return _isActiveNow; }
  bool IsLocked() const override { return _isLocked; }
  bool IsNotificationProcess() const override { return _isNotificationProcess; }

  void Select() override;
  void Deselect() override;
  void Lock() override;
  void Unlock() override;
  void Notify() override;
  void OnTabClick() { OnButtonClicked.Raise(*this); }
  void OnPointerClick() override { OnTabClick(); }

  // Editor fields, set by the template before Awake.
  void SetEditorState(bool isLocked, bool isActive) {
    _isLocked = isLocked;
    _isActive = isActive;
  }
  void SetBackgrounds(std::string active, std::string inactive) {
    _backgroundActive = std::move(active);
    _backgroundInactive = std::move(inactive);
  }
  void SetSizes(platform::Vector2 active, platform::Vector2 pasive) {
    _activeSize = active;
    _pasiveSize = pasive;
  }
  void SetIconSizes(platform::Vector2 active, platform::Vector2 pasive) {
    _iconActiveSize = active;
    _iconPasiveSize = pasive;
  }
  void Bind(platform::gui::Image* background, platform::gui::RectTransform* icon, platform::gui::Image* iconEnable,
            platform::gui::Image* iconDisable, platform::gui::Label* text, platform::scene::GameObject* locker,
            platform::scene::Transform* alert);

 protected:
  void Awake() override;

 private:
  void Animate(bool active);

  bool _isActiveNow = false;
  bool _isNotificationProcess = false;
  bool _isLocked = false;
  bool _isActive = true;
  std::string _backgroundActive;
  std::string _backgroundInactive;
  platform::Vector2 _activeSize = kActiveSize;
  platform::Vector2 _pasiveSize = kPasiveSize;
  platform::Vector2 _iconActiveSize = kIconActiveSize;
  platform::Vector2 _iconPasiveSize = kIconPasiveSize;
  platform::Ref<platform::gui::Image> _background;
  platform::Ref<platform::gui::RectTransform> _icon;
  platform::Ref<platform::gui::Image> _iconEnable;
  platform::Ref<platform::gui::Image> _iconDisable;
  platform::Ref<platform::gui::Label> _text;
  platform::Ref<platform::scene::GameObject> _locker;
  platform::Ref<platform::scene::Transform> _alert;
  std::shared_ptr<platform::tween::Sequence> _sequence;
};

}  // namespace game
