#pragma once
// RestartDialogViewModel: after a give-up, play the regular level again (a life) or go to the menu.
// With no lives the restart press offers the infinite-lives bundle first and, when the offer closes
// without it, opens the lives dialog; the next press with no lives offers the bundle again.
//
//   uxService->OpenRestartDialog();    // the fail dialog's give-up
//
// Rules:
// - Every press turns both buttons off before it acts. A press that leaves the dialog open under the
//   offer or the lives dialog turns them on again when that dialog has gone.
// - The dialog listens to the offer's view model only while it waits for it, and drops that
//   subscription when it is disposed first.
// Lifetime: from its request to HideViewAndDispose. Main thread only.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/flow/game_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/ui/dialogs/restart/restart_dialog.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/ux/i_infinity_lives_offer.h"
#include "game/ui/ux/ux_service.h"
#include "game/ui/vm/view_model_dialog.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/di/deps.h"

namespace game {

class RestartDialogViewModel final : public ViewModelDialog<RestartDialog> {
 public:
  static constexpr const char* kPopupId = "restart_dialog";
  static constexpr const char* kBodyKey = "ui.restart_dialog.body";
  static constexpr const char* kLivesEqualN = "lives_equal_{0}";

  using Inject = platform::di::Deps<ViewDialogService, GamePlayDataService, LivesService, GameService, UXService,
                                    ViewModelService, LocalizationSystem, IAnalyticsService,
                                    platform::di::Optional<IInfinityLivesOffer>>;
  // ArgumentNullException naming the first missing collaborator; the offer may be missing.
  RestartDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                         std::shared_ptr<GamePlayDataService> gamePlayDataService,
                         std::shared_ptr<LivesService> livesService, std::shared_ptr<GameService> gameService,
                         std::shared_ptr<UXService> uxService, std::shared_ptr<ViewModelService> viewModelService,
                         std::shared_ptr<LocalizationSystem> localizationSystem,
                         std::shared_ptr<IAnalyticsService> analyticsService,
                         std::shared_ptr<IInfinityLivesOffer> infinityLivesOffer = nullptr);

  void Dispose() override;

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;

 private:
  void SendPopup(ShowResult result);
  void Interactable(bool trigger);
  void RestartButtonClickedHandler();
  void ExitButtonClickedHandler();
  void OfferDisposedHandler();
  void OpenLivesDialog();

  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<LivesService> _livesService;
  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<UXService> _uxService;
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<IInfinityLivesOffer> _infinityLivesOffer;
  bool _isOfferRequired = true;
  bool _isInfinity = false;
  bool _closing = false;
  platform::ConnectionBag _viewConnections;
  platform::ScopedConnection _offerDisposed;
  platform::ScopedConnection _livesDialogDisposed;
};

}  // namespace game
