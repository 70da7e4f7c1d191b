#pragma once
// AdsBoosterDialog: the free-booster dialog, shown when the player presses a booster button with an
// empty stock. It shows the booster's picture, what a rewarded ad gives and a get button; its click
// methods only raise their events (the view model acts).
//
//   dialog.SetStateToFindBooster();     // the magnifier, the get button's magnifier icon
//   dialog.SetBodyText("...");  dialog.SetCountButton("x3");
//   auto c = dialog.OnContinueButtonClicked.Subscribe(...);
//
// Template templates/ui/dialogs/ads_booster_dialog: Window/{CenterTime, CenterFind, CenterProjector,
// BodyText, AddTimeText, GetButton (with TextButton, CountButton, IconButton), BackButton}.
// Main thread only.
#include <string>

#include "game/ui/dialogs/level/level_dialog_views.h"
#include "game/ui/dialogs/level/ui_view_dialogs.h"
#include "platform/base/event.h"
#include "platform/gui/button.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/scene/game_object.h"

namespace game {

class AdsBoosterDialog final : public UIViewQuartDialog {
 public:
  static constexpr const char* kTimeSprite = "sprites/ui/add_time";
  static constexpr const char* kFindSprite = "sprites/ui/hint";
  static constexpr const char* kProjectorSprite = "sprites/ui/star_full";

  struct Widgets {
    platform::scene::GameObject* CenterTime = nullptr;
    platform::scene::GameObject* CenterFind = nullptr;
    platform::scene::GameObject* CenterProjector = nullptr;
    platform::gui::Label* BodyText = nullptr;
    platform::gui::Label* AddTimeText = nullptr;
    platform::gui::Label* TextButton = nullptr;
    platform::gui::Label* CountButton = nullptr;
    platform::gui::Image* IconButton = nullptr;
    platform::gui::Button* GetButton = nullptr;
    platform::gui::Button* BackButton = nullptr;
  };

  void Bind(Widgets widgets);
  const Widgets& Parts() const { return _widgets; }

  void Interactable(bool trigger);
  void SetStateToTimeBooster();
  void SetStateToFindBooster();
  void SetStateToProjectorBooster();
  void SetBodyText(const std::string& text);
  void SetAddTimeText(const std::string& text);
  void SetTextButton(const std::string& text);
  void SetCountButton(const std::string& text);

  void OnContinueButtonClick() { OnContinueButtonClicked.Raise(); }
  void OnBackButtonClick() { OnBackButtonClicked.Raise(); }
  platform::Event<> OnContinueButtonClicked;
  platform::Event<> OnBackButtonClicked;

 private:
  void SetCenter(platform::scene::GameObject* shown, const char* icon);

  Widgets _widgets;
  DialogButtonLinks _links;
};

}  // namespace game
