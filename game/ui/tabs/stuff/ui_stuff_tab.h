#pragma once
// UIStuffTab: the view of the rooms tab: the left and right arrows, the play button (StartStuffHUD)
// and its label. The buttons call OnLeftButtonClick / OnRightButtonClick / OnStartButtonClick, which
// raise the matching events for the view model. Every part is optional: an unbound part is skipped.
//
// Parts not given by Bind are found at Awake by child name: Left, Right (each a UIButtonComponent),
// StartButton (UIButtonComponent, and StartStuffHUD, added when missing; its images are its own Image and the child Frame's)
// and StartButton/Text (Label).
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/menu/ui_tab.h"
#include "game/ui/tabs/stuff/start_stuff_hud.h"
#include "platform/base/event.h"
#include "platform/gui/label.h"
#include "platform/scene/game_object.h"

namespace game {

class UIStuffTab final : public UITab {
 public:
  struct Parts {
    StartStuffHUD* startButton = nullptr;
    platform::gui::Label* startButtonText = nullptr;
    platform::scene::GameObject* left = nullptr;
    platform::scene::GameObject* right = nullptr;
  };
  void Bind(const Parts& parts);

  StartStuffHUD* StartButton() const { return _startButton.Get(); }
  platform::gui::Label* StartButtonText() const { return _startButtonText.Get(); }
  platform::scene::GameObject* Left() const { return _left.Get(); }
  platform::scene::GameObject* Right() const { return _right.Get(); }

  void OnLeftButtonClick() { OnLeftButtonClicked.Raise(); }
  void OnRightButtonClick() { OnRightButtonClicked.Raise(); }
  void OnStartButtonClick() { OnStartButtonClicked.Raise(); }

  platform::Event<> OnLeftButtonClicked;
  platform::Event<> OnRightButtonClicked;
  platform::Event<> OnStartButtonClicked;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Listen(platform::scene::GameObject* button, platform::ScopedConnection& connection, void (UIStuffTab::*click)());

  platform::ScopedConnection _leftClick;
  platform::ScopedConnection _rightClick;
  platform::ScopedConnection _startClick;
  platform::Ref<StartStuffHUD> _startButton;
  platform::Ref<platform::gui::Label> _startButtonText;
  platform::Ref<platform::scene::GameObject> _left;
  platform::Ref<platform::scene::GameObject> _right;
};

}  // namespace game
