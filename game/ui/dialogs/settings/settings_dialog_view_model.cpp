/*
 * Connects the settings dialog's switches and buttons to saved preferences, music, consent,
 * analytics and level flow. Initialize fetches the preferences record, OnViewCreated fills the
 * view from it, and the switch handlers write into it, report an event and save.
 * OnViewShowingChanged fits the title and buttons to the menu or a level once the view shows. The
 * continue and exit handlers share the _closing flag, so the first one to run wins and then hides
 * and disposes the dialog. A level found completed disposes it without a tap.
 */
#include "game/ui/dialogs/settings/settings_dialog_view_model.h"

#include "game/level/play/level_interfaces.h"
#include "game/services/analytics/settings_analytic_event.h"
#include "game/ui/dialogs/no_internet/no_internet_dialog_view_model.h"
#include "game/ui/menu/open_window_analytic_event.h"
#include "platform/app/log.h"

namespace game {

SettingsDialogViewModel::SettingsDialogViewModel(
    std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<UXService> uxService,
    std::shared_ptr<GameService> gameService, std::shared_ptr<GameManager> gameManager,
    std::shared_ptr<LevelManager> levelManager, std::shared_ptr<AudioManager> audioManager,
    std::shared_ptr<LocalizationSystem> localizationSystem, std::shared_ptr<GamePlayDataService> gamePlayDataService,
    std::shared_ptr<ViewModelService> viewModelService, std::shared_ptr<IAnalyticsService> analyticsService,
    std::shared_ptr<IEthernetService> ethernetService, std::shared_ptr<IGDPRService> gdprService,
    std::shared_ptr<IConsentSettings> consentSettings)
    : ViewModelDialog<SettingsDialog>(std::move(viewDialogService)),
      _uxService(ClassExtensions::ThrowIfNull(uxService)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
      _levelManager(ClassExtensions::ThrowIfNull(levelManager)),
      _audioManager(ClassExtensions::ThrowIfNull(audioManager)),
      _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _ethernetService(ClassExtensions::ThrowIfNull(ethernetService)),
      _gdprService(std::move(gdprService)),
      _consentSettings(std::move(consentSettings)) {}

// Must run before the view is created: OnViewCreated reads _preferences and falls back to default
// switches while it is null.
void SettingsDialogViewModel::Initialize() {
  _preferences = _gamePlayDataService->GamePlayData()->StorageData().Preferences().GetData();
}

void SettingsDialogViewModel::Dispose() {
  // Dropped before the base teardown, so a consent answer that comes later no longer reaches this
  // object.
  _consentRequestComplete.Disconnect();
  ViewModelDialog::Dispose();
}

void SettingsDialogViewModel::OnViewCreated() {
  if (auto* view = ModelView()) view->SetData(_preferences ? *_preferences : storage::PreferencesData{});
}

// The connections go into one bag, so UnSubscribeView can drop them with a single Clear. A new
// view event belongs in the same bag, or its handler would outlive the unsubscribe.
void SettingsDialogViewModel::SubscribeView() {
  ViewModelDialog::SubscribeView();
  auto* view = ModelView();
  if (!view) return;
  _viewConnections += view->OnSoundChanged.Subscribe(Weak(&SettingsDialogViewModel::SoundChangedHandler));
  _viewConnections += view->OnMusicChanged.Subscribe(Weak(&SettingsDialogViewModel::MusicChangedHandler));
  _viewConnections += view->OnVibrationChanged.Subscribe(Weak(&SettingsDialogViewModel::VibrationChangedHandler));
  _viewConnections +=
      view->OnTermsOfServiceClicked.Subscribe(Weak(&SettingsDialogViewModel::TermsOfServiceClickedHandler));
  _viewConnections += view->OnCMPClicked.Subscribe(Weak(&SettingsDialogViewModel::CMPClickedHandler));
  _viewConnections += view->OnGDPRClicked.Subscribe(Weak(&SettingsDialogViewModel::GDPRClickedHandler));
  _viewConnections +=
      view->OnContinueButtonClicked.Subscribe(Weak(&SettingsDialogViewModel::ContinueButtonClickedHandler));
  _viewConnections += view->OnExitButtonClicked.Subscribe(Weak(&SettingsDialogViewModel::ExitButtonClickedHandler));
}

void SettingsDialogViewModel::UnSubscribeView() {
  _viewConnections.Clear();
  ViewModelDialog::UnSubscribeView();
}

void SettingsDialogViewModel::OnViewShowingChanged() {
  auto* view = ModelView();
  // Hiding also lands here, and only a view that is showing gets set up.
  if (!view || !view->IsShowing()) return;
  // Outside GameState::Main the dialog acts as the level's pause dialog: it takes the
  // "title_level" key and hides both the GDPR and the consent button. In the menu the consent
  // button still needs CMPIsActive.
  const bool isMenu = _gameManager->CurrentGameState() == GameState::Main;
  view->SetupDialog(isMenu);
  view->SetTitle(_localizationSystem->Translate(isMenu ? "ui.settings_dialog.title" : "ui.settings_dialog.title_level"));
  view->ShowGDPRButton(isMenu);
  view->ShowCMPButton(isMenu && CMPIsActive());
  // A showing change can arrive after continue or exit was tapped; the buttons must stay off then.
  if (_closing) view->Interactable(false);
}

void SettingsDialogViewModel::OnViewProcessCompleted() {
  const auto& level = _levelManager->CurrentLevel();
  // With no current level, as in the menu, there is nothing to complete and the dialog stays.
  if (!level || !level->Presenter().IsCompleted()) return;
  // The level ended under the dialog: it goes at once, without its animation.
  auto self = shared_from_this();
  if (ModelView()) EnableView(false);
  Dispose();
}

void SettingsDialogViewModel::SendPopup(ShowResult result) {
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, "user", result), true);
}

// Picks the event name by the new state: Send("sound_on", "sound_off", false) reports "sound_off".
void SettingsDialogViewModel::Send(const char* on, const char* off, bool value) {
  _analyticsService->SendEvent(std::make_shared<SettingsAnalyticEvent>(value ? on : off), true);
}

void SettingsDialogViewModel::SoundChangedHandler(bool value) {
  // Written before Save, so the save that ends this handler comes after the change. With a null
  // record the event and the save still happen.
  if (_preferences) _preferences->Sound = value;
  Send("sound_on", "sound_off", value);
  _gamePlayDataService->Save();
}

void SettingsDialogViewModel::MusicChangedHandler(bool value) {
  if (_preferences) _preferences->Music = value;
  Send("music_on", "music_off", value);
  // The switch means "music on" while the call means "mute", hence the negation: true gives
  // MuteMusic(false).
  _audioManager->MuteMusic(!value);
  _gamePlayDataService->Save();
}

void SettingsDialogViewModel::VibrationChangedHandler(bool value) {
  if (_preferences) _preferences->Vibration = value;
  Send("vibration_on", "vibration_off", value);
  _gamePlayDataService->Save();
}

void SettingsDialogViewModel::TermsOfServiceClickedHandler() {
  if (_gdprService) {
    _gdprService->OpenTermsOfService();
  } else {
    platform::Log::Info("[SettingsDialog] No terms link is bound.");
  }
}

void SettingsDialogViewModel::CMPClickedHandler() {
  // Offline, the tap is reported and answered with the no-internet dialog. Returning here leaves
  // the consent button enabled, so the player can tap again once connected.
  if (!_ethernetService->IsConnected()) {
    _analyticsService->SendEvent(
        std::make_shared<OpenWindowAnalyticEvent>("no_internet_dialog", "disconnected_in_settings"), true);
    _viewModelService->GetOrCreateIfNotExist<NoInternetDialogViewModel>()->ShowViewWithClose();
    return;
  }
  if (!_consentSettings) return;
  // Off while the request runs, so a second tap cannot start another;
  // ConsentRequestCompleteHandler turns it on again.
  if (auto* view = ModelView()) view->SetCMPInteractable(false);
  // Subscribed before either request below, so an answer raised during the call itself is not
  // missed. Assigning to the scoped connection also replaces an earlier subscription.
  _consentRequestComplete = _consentSettings->OnConsentRequestComplete.Subscribe(
      Weak(&SettingsDialogViewModel::ConsentRequestCompleteHandler));
  if (_consentSettings->IsGranted()) {
    platform::Log::Info("[ConsentFlow] Consent rerequested");
    _consentSettings->ReRequestCMP();
  } else {
    platform::Log::Info("[ConsentFlow] Consent requested");
    _consentSettings->RequestConsent();
  }
}

void SettingsDialogViewModel::ConsentRequestCompleteHandler() {
  // One answer is enough for one request. It is dropped before the view check, so the subscription
  // ends even when the view is gone.
  _consentRequestComplete.Disconnect();
  auto* view = ModelView();
  if (!view) return;
  // The answer may have changed whether the button applies, so visibility is asked for again.
  view->ShowCMPButton(CMPIsActive());
  view->SetCMPInteractable(true);
}

void SettingsDialogViewModel::GDPRClickedHandler() {
  _analyticsService->SendEvent(std::make_shared<OpenWindowAnalyticEvent>("gdpr", "clicked"), true);
  // Shown by type with nobody listening: the first start's consent already stands.
  _viewModelService->CreateAndShowIfNotExist<GDPRDialogViewModel>(nullptr);
}

void SettingsDialogViewModel::ContinueButtonClickedHandler() {
  // Shared with the exit handler: after either one has run, further taps on both do nothing.
  // Nothing sets the flag back, so a dialog closes once.
  if (_closing) return;
  _closing = true;
  // Holds a reference to this object until the handler returns, because the calls below may
  // release the other owners.
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  // Only inside a game does closing go through the UX service; in the menu the dialog just hides.
  if (_gameManager->IsGame()) _uxService->CloseSettingsDialog();
  SendPopup(ShowResult::Closed);
  HideViewAndDispose(nullptr);
}

void SettingsDialogViewModel::ExitButtonClickedHandler() {
  if (_closing) return;
  _closing = true;
  auto self = shared_from_this();
  if (auto* view = ModelView()) view->Interactable(false);
  // Leaving reports Clicked where continue reports Closed, which keeps the two ways out apart in
  // analytics.
  SendPopup(ShowResult::Clicked);
  const auto& level = _levelManager->CurrentLevel();
  // The cast gives null when the level's presenter does not implement IUseLives; that level, or no
  // level at all, is left directly without the exit dialog.
  if (level && dynamic_cast<IUseLives*>(&level->Presenter())) {
    _uxService->OpenExitDialog();
  } else {
    _gameService->LeaveLevel(false);
  }
  HideViewAndDispose(nullptr);
}

}  // namespace game
