#pragma once
// SettingsDialogViewModel: the settings dialog in the menu and, inside a level, the pause dialog.
//
//   uxService->OpenSettingDialog();     // the menu HUD's settings button, a level's pause button
//
// Rules:
// - Every show starts from the saved switches (the view is rebuilt for each show). A switch writes
//   the preferences record, sends its settings event and saves the document; music also mutes.
// - Continue (and the menu's close) goes through the interstitial gate inside a level; main menu asks
//   the exit dialog first for a lives-using level and leaves at once otherwise. Both turn the buttons
//   off before they act and close the dialog.
// - A show or hide that ends while the current level reports completed takes the dialog away at once.
// - The consent-settings button listens to the consent layer only while its request runs, and never
//   after the dialog is disposed, so a late answer touches no destroyed view.
// Lifetime: from its request to HideViewAndDispose. Main thread only.
#include <memory>

#include "game/core/audio/audio_manager.h"
#include "game/core/device/i_ethernet_service.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog_view_model.h"
#include "game/ui/dialogs/settings/settings_dialog.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/ux/i_consent_settings.h"
#include "game/services/consent/i_gdpr_service.h"
#include "game/ui/ux/ux_service.h"
#include "game/ui/vm/view_model_dialog.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/di/deps.h"

namespace game {

class SettingsDialogViewModel final : public ViewModelDialog<SettingsDialog> {
 public:
  static constexpr const char* kPopupId = "settings_dialog";

  using Inject = platform::di::Deps<ViewDialogService, UXService, GameService, GameManager, LevelManager, AudioManager,
                                    LocalizationSystem, GamePlayDataService, ViewModelService, IAnalyticsService,
                                    IEthernetService, platform::di::Optional<IGDPRService>,
                                    platform::di::Optional<IConsentSettings>>;
  // ArgumentNullException naming the first missing collaborator; the links and consent may be missing.
  SettingsDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<UXService> uxService,
                          std::shared_ptr<GameService> gameService, std::shared_ptr<GameManager> gameManager,
                          std::shared_ptr<LevelManager> levelManager, std::shared_ptr<AudioManager> audioManager,
                          std::shared_ptr<LocalizationSystem> localizationSystem,
                          std::shared_ptr<GamePlayDataService> gamePlayDataService,
                          std::shared_ptr<ViewModelService> viewModelService,
                          std::shared_ptr<IAnalyticsService> analyticsService,
                          std::shared_ptr<IEthernetService> ethernetService,
                          std::shared_ptr<IGDPRService> gdprService = nullptr,
                          std::shared_ptr<IConsentSettings> consentSettings = nullptr);

  // The consent-settings button applies: consent given through the form and granted.
  bool CMPIsActive() const { return _consentSettings && _consentSettings->IsCMPActive(); }
  // A rough "is it showing" for the focus record and tests: the view exists and shows.
  bool IsShowing() const { return ModelView() && ModelView()->IsShowing(); }

  void Initialize() override;
  void Dispose() override;

 protected:
  void OnViewCreated() override;
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;
  void OnViewProcessCompleted() override;

 private:
  void SendPopup(ShowResult result);
  void Send(const char* on, const char* off, bool value);
  void SoundChangedHandler(bool value);
  void MusicChangedHandler(bool value);
  void VibrationChangedHandler(bool value);
  void TermsOfServiceClickedHandler();
  void CMPClickedHandler();
  void ConsentRequestCompleteHandler();
  void GDPRClickedHandler();
  void ContinueButtonClickedHandler();
  void ExitButtonClickedHandler();

  std::shared_ptr<UXService> _uxService;
  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<AudioManager> _audioManager;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<IEthernetService> _ethernetService;
  std::shared_ptr<IGDPRService> _gdprService;
  std::shared_ptr<IConsentSettings> _consentSettings;

  std::shared_ptr<storage::PreferencesData> _preferences;
  bool _closing = false;
  platform::ConnectionBag _viewConnections;
  platform::ScopedConnection _consentRequestComplete;
};

}  // namespace game
