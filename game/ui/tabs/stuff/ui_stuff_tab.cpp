/*
 * Resolves the rooms tab's parts and turns button clicks into the view's own events. Awake fills
 * what Bind left empty, then listens on the arrows it holds at that moment, so Bind has to come
 * before Awake for its arrows to be heard.
 */
#include "game/ui/tabs/stuff/ui_stuff_tab.h"

#include "platform/base/bind_weak.h"
#include "platform/scene/transform.h"

namespace game {

void UIStuffTab::Bind(const Parts& parts) {
  _startButton = parts.startButton;
  _startButtonText = parts.startButtonText;
  _left = parts.left;
  _right = parts.right;
}

void UIStuffTab::Awake() {
  UITab::Awake();
  platform::scene::Transform& root = transform();
  auto child = [&root](std::string_view path) -> platform::scene::GameObject* {
    platform::scene::Transform* found = root.Find(path);
    return found ? &found->gameObject() : nullptr;
  };
  if (!_left) _left = child("Left");
  if (!_right) _right = child("Right");
  // Looked up even when Bind gave the state component, since the click subscription below needs
  // the object itself.
  platform::scene::GameObject* start = child("StartButton");
  if (!_startButton && start) {
    // A template may leave the state component out: the button object gets one here.
    auto* hud = start->GetComponent<StartStuffHUD>();
    if (!hud) hud = &start->AddComponent<StartStuffHUD>();
    {
      _startButton = hud;
      // Images already set on the component are kept; only empty ones are filled in.
      if (!hud->buttonImage) hud->buttonImage = start->GetComponent<platform::gui::Image>();
      if (auto* frame = start->transform().Find("Frame"); frame && !hud->buttonFrameImage) {
        hud->buttonFrameImage = frame->gameObject().GetComponent<platform::gui::Image>();
      }
    }
  }
  if (!_startButtonText) {
    if (auto* text = child("StartButton/Text")) _startButtonText = text->GetComponent<platform::gui::Label>();
  }
  Listen(_left.Get(), _leftClick, &UIStuffTab::OnLeftButtonClick);
  Listen(_right.Get(), _rightClick, &UIStuffTab::OnRightButtonClick);
  Listen(start, _startClick, &UIStuffTab::OnStartButtonClick);
}

// A missing object or button component leaves the connection empty and the part silent. The weak
// binding keeps a late click from reaching a destroyed view.
void UIStuffTab::Listen(platform::scene::GameObject* button, platform::ScopedConnection& connection,
                        void (UIStuffTab::*click)()) {
  auto* component = button ? button->GetComponent<UIButtonComponent>() : nullptr;
  if (!component) return;
  connection = component->OnButtonClicked.Subscribe(platform::BindWeak(this, click));
}

void UIStuffTab::OnDestroy() {
  _leftClick.Disconnect();
  _rightClick.Disconnect();
  _startClick.Disconnect();
  UITab::OnDestroy();
}

}  // namespace game
