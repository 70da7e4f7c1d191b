/*
 * Fills the free-booster dialog for one booster type and turns the player's click into a single
 * answer. SetState makes the view if needed and writes its texts from the settings and the
 * translations. The view's click events reach the two handlers, which share one flag, so the first
 * click wins; they raise this model's own event and then close the dialog.
 */
#include "game/ui/dialogs/booster/ads_booster_dialog_view_model.h"

#include "game/core/class_extensions.h"
#include "platform/base/format.h"

namespace game {

// The localization system is optional and is stored without a null check; Translate handles its
// absence.
ADSBoosterDialogViewModel::ADSBoosterDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                                                     std::shared_ptr<BoostersSettings> settings,
                                                     std::shared_ptr<LocalizationSystem> localizationSystem)
    : ViewModelDialog<AdsBoosterDialog>(std::move(viewDialogService)),
      _settings(ClassExtensions::ThrowIfNull(settings)),
      _localizationSystem(std::move(localizationSystem)) {}

std::string ADSBoosterDialogViewModel::Translate(const char* key) const {
  if (!_localizationSystem) return "";
  std::string text = _localizationSystem->Translate(key);
  // A missing translation leaves the label empty rather than showing its key.
  return text == key ? std::string() : text;
}

void ADSBoosterDialogViewModel::SetState(game::BoosterType boosterType) {
  _boosterType = boosterType;
  // The setters below write straight into the view, so it has to exist before the switch, even
  // though the dialog has not been shown yet.
  if (!ModelView()) CreateView();
  auto* view = ModelView();
  switch (boosterType) {
    case game::BoosterType::Projector:
      view->SetStateToProjectorBooster();
      view->SetBodyText(Translate("ui.booster_dialog.body_projector"));
      view->SetTextButton(Translate("ui.booster_dialog.get_free"));
      break;
    case game::BoosterType::HelpFind:
      view->SetStateToFindBooster();
      view->SetBodyText(Translate("ui.booster_dialog.body_find"));
      view->SetTextButton(Translate("ui.booster_dialog.get_free"));
      view->SetCountButton(platform::Format("x{0}", _settings->HelpFindBoosterSettings.HelpsCountOnRewarded));
      break;
    case game::BoosterType::AddTime:
      view->SetStateToTimeBooster();
      view->SetBodyText(Translate("ui.booster_dialog.body_time"));
      // Both amounts come from the settings: AddTime fills the picture's label and
      // AddTimeCountOnRewarded the button's count.
      view->SetAddTimeText(platform::Format("+{0}", _settings->AddTimeBoosterSettings.AddTime));
      view->SetTextButton(Translate("ui.booster_dialog.get_free"));
      view->SetCountButton(platform::Format("x{0}", _settings->AddTimeBoosterSettings.AddTimeCountOnRewarded));
      break;
  }
}

void ADSBoosterDialogViewModel::SubscribeView() {
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  _viewConnections += view->OnContinueButtonClicked.Subscribe(Weak(&ADSBoosterDialogViewModel::ContinueButtonClickedHandler));
  _viewConnections += view->OnBackButtonClicked.Subscribe(Weak(&ADSBoosterDialogViewModel::BackButtonClickedHandler));
}

// Undoes SubscribeView in reverse order: this class's connections go first, then the base's.
void ADSBoosterDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  ViewModelDialog::UnSubscribeView();
}

// Enables the get button whenever the view is showing; a missing or hidden view is left alone.
void ADSBoosterDialogViewModel::OnViewShowingChanged() {
  if (auto* view = ModelView(); view && view->IsShowing()) view->Interactable(true);
}

void ADSBoosterDialogViewModel::ContinueButtonClickedHandler() {
  if (_isAnswered) return;
  // Set before the event is raised, so a click on either button from then on returns at once, even
  // one arriving while listeners run or the dialog closes. Nothing here clears it, so one model
  // gives one answer.
  _isAnswered = true;
  if (auto* view = ModelView()) view->Interactable(false);
  // Raised before the close begins, because BoosterService still reads the booster type from this
  // model in its handler.
  OnContinueButtonClicked.Raise();
  HideViewAndDispose(nullptr);
}

// Shares the flag with the get handler: after a get, a late back click raises nothing.
void ADSBoosterDialogViewModel::BackButtonClickedHandler() {
  if (_isAnswered) return;
  _isAnswered = true;
  if (auto* view = ModelView()) view->Interactable(false);
  OnBackButtonClicked.Raise();
  HideViewAndDispose(nullptr);
}

}  // namespace game
