#pragma once
// UILives: the HUD's lives indicator: a heart with the count, a plus and the refill timer while lives
// are missing, "full" when they are not, and the infinity heart with its timer during infinite lives.
//
// Children bound by name: Heart, HeartInfinity, Plus (objects), LivesCount, LivesAll, Timer (Labels),
// LivesButton (UIButtonComponent, on the whole indicator).
//
//   lives.SetData([service] { return service->LivesCount(); }, service->MaxLives());
//   lives.SetStateToNotFull();     // count, plus and timer
#include <functional>
#include <string>

#include "game/ui/kit/ui_button_component.h"
#include "game/ui/kit/view.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/label.h"

namespace game {

class UILives final : public View {
 public:
  struct Parts {
    platform::scene::GameObject* heart = nullptr;
    platform::scene::GameObject* heartInfinity = nullptr;
    platform::scene::GameObject* plus = nullptr;
    platform::gui::Label* livesCount = nullptr;
    platform::gui::Label* livesAll = nullptr;
    platform::gui::Label* timer = nullptr;
    UIButtonComponent* livesButton = nullptr;
  };
  void Bind(const Parts& parts);

  // The count is read from `livesCount` at each state change; without it, the maximum shows.
  void SetData(std::function<int32_t()> livesCount, int32_t maxLives);
  void SetTimerText(const std::string& text);
  void SetStateToFull();
  void SetStateToNotFull();
  void SetStateToInfinity();
  void OnLivesButtonClick() { OnLivesButtonClicked.Raise(); }

  bool IsInfinity() const { return _isInfinity; }

  platform::Event<> OnLivesButtonClicked;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetStates(bool heart, bool infinity, bool count, bool plus, bool all, bool timer);

  platform::Ref<platform::scene::GameObject> _heart;
  platform::Ref<platform::scene::GameObject> _heartInfinity;
  platform::Ref<platform::scene::GameObject> _plus;
  platform::Ref<platform::gui::Label> _livesCount;
  platform::Ref<platform::gui::Label> _livesAll;
  platform::Ref<platform::gui::Label> _timer;
  platform::Ref<UIButtonComponent> _livesButton;
  std::function<int32_t()> _count;
  int32_t _maxLives = 0;
  bool _isInfinity = false;
  platform::ScopedConnection _buttonClicked;
};

}  // namespace game
