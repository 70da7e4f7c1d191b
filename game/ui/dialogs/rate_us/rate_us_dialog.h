#pragma once
// RateUsDialog: five stars, a rate button that shows once a star is chosen and a maybe-later button
// that fades in after a pause. A safe dialog: losing focus over it punishes nobody.
//
//   view.UpdateRateUs(-1);     // no star lit, the rate button in its disabled look
//   view.DoMaybeLater();       // maybe-later hidden, then after 1.66 s fades in over 0.33 s
//
// Star i's button raises OnStarClicked(i). Main thread only; missing widgets are skipped.
#include <memory>
#include <vector>

#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "game/ui/views/view_dialog_service.h"
#include "platform/base/event.h"
#include "platform/tween/tween.h"

namespace game {

class RateUsDialog final : public UIViewQuartDialog, public ISafeDialog {
 public:
  static constexpr float kMaybeLaterDelay = 1.66f;
  static constexpr float kMaybeLaterFade = 0.33f;

  struct Widgets {
    std::vector<platform::scene::GameObject*> Stars;        // the lit pictures, index 0 first
    std::vector<platform::gui::Button*> StarButtons;        // the tap target of each star
    platform::scene::GameObject* ButtonRate = nullptr;
    platform::scene::GameObject* ButtonRateDisabled = nullptr;
    platform::gui::CanvasGroup* ButtonMaybeLater = nullptr;
  };

  void Bind(Widgets widgets);
  const Widgets& Parts() const { return _widgets; }

  void UpdateRateUs(int index);
  void DoMaybeLater();

  void OnStarClick(int starIndex) { OnStarClicked.Raise(starIndex); }
  void OnRateUsButtonClick() { OnRateUsButtonClicked.Raise(); }
  void OnBackButtonClick() { OnBackButtonClicked.Raise(); }
  platform::Event<int> OnStarClicked;
  platform::Event<> OnRateUsButtonClicked;
  platform::Event<> OnBackButtonClicked;

 private:
  Widgets _widgets;
  DialogButtonLinks _links;
  std::shared_ptr<platform::tween::Tween> _maybeLater;
};

}  // namespace game
