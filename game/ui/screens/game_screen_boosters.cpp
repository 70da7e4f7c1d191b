/*
 * Gives two booster buttons their stock data and turns a press into either a spend or the
 * free-booster dialog. Bind wires the clicks to Press, and FrameStep, which the owner calls
 * repeatedly, refreshes whether the buttons look usable.
 */
#include "game/ui/screens/game_screen_boosters.h"

namespace game {

void GameScreenBoosters::Bind(AddTimeBoosterHUD* addTimeButton, HelpFindBoosterHUD* helpFindButton,
                              std::function<void()> spendAddTime, std::function<void()> spendHelpFind) {
  // Old clicks go first, since a null button or service below makes no new subscription to replace
  // them.
  Unbind();
  _addTimeButton = addTimeButton;
  _helpFindButton = helpFindButton;
  if (addTimeButton && _addTime) {
    addTimeButton->SetData(_addTime->Record(), BoosterType::AddTime);
    _addTimeClicked = addTimeButton->OnButtonClicked.Subscribe(
        [this, ref = platform::Ref<AddTimeBoosterHUD>(addTimeButton), spend = std::move(spendAddTime)] {
          if (ref) Press(ref.Get(), Placements::PLACEMENT_ADD_TIME_BOOSTER, spend);
        });
  }
  if (helpFindButton && _helpFind) {
    helpFindButton->SetData(_helpFind->Record(), BoosterType::HelpFind);
    _helpFindClicked = helpFindButton->OnButtonClicked.Subscribe(
        [this, ref = platform::Ref<HelpFindBoosterHUD>(helpFindButton), spend = std::move(spendHelpFind)] {
          if (ref) Press(ref.Get(), Placements::PLACEMENT_HELP_FIND_BOOSTER, spend);
        });
  }
  FrameStep();
}

// Keeps the button refs, so FrameStep still updates buttons that are alive.
void GameScreenBoosters::Unbind() {
  _addTimeClicked.Disconnect();
  _helpFindClicked.Disconnect();
}

void GameScreenBoosters::FrameStep() {
  const bool canTopUp = _boosterService && _boosterService->IsCanOpenBoosterDialog();
  if (auto* button = _addTimeButton.Get()) button->Interactable(canTopUp);
  if (auto* button = _helpFindButton.Get()) button->Interactable(canTopUp);
}

void GameScreenBoosters::Press(BoosterHUD* button, const char* placement, const std::function<void()>& spend) {
  const auto& data = button->BoosterData();
  // Null data counts as an empty stock. With stock the press ends here even if no spend callback
  // was given, so the dialog stays shut.
  if (data && !data->IsEmpty()) {
    if (spend) spend();
    return;
  }
  if (_boosterService) _boosterService->OpenBoosterDialog(button->BoosterType(), placement);
}

}  // namespace game
