#pragma once
// RateUsDialogViewModel: the rate-us dialog between regular levels. Showing it books the show (time
// stamp of the network clock, the count); a rate sends the stars and opens the store for five; maybe
// later sends 0. Either closes the dialog and then raises OnHided.
//
//   auto rateUs = viewModelService->GetOrCreateIfNotExist<RateUsDialogViewModel>();
//   c = rateUs->OnHided.Subscribe([weak] { ... continue the regular game ... });
//   rateUs->ShowView(nullptr);
//
// Whether it is due is the rate-us rule's business. Lifetime: from its request to HideViewAndDispose.
#include <memory>

#include "game/core/device/i_rate_us_service.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/ntp/i_ntp_service.h"
#include "game/services/rate_us/rate_us_manager.h"
#include "game/ui/dialogs/rate_us/rate_us_dialog.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/di/deps.h"

namespace game {

class RateUsDialogViewModel final : public ViewModelDialog<RateUsDialog> {
 public:
  static constexpr const char* kShowReason = "level_finished";
  static constexpr int kStoreStarIndex = 3;  // above it: the fifth star

  using Inject = platform::di::Deps<ViewDialogService, GamePlayDataService, IAnalyticsService, IRateUsService, INTPService,
                                    platform::di::Optional<RateUsManager>>;
  // ArgumentNullException naming the first missing collaborator.
  RateUsDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                        std::shared_ptr<GamePlayDataService> gamePlayDataService,
                        std::shared_ptr<IAnalyticsService> analyticsService,
                        std::shared_ptr<IRateUsService> rateUsService, std::shared_ptr<INTPService> ntpService,
                        std::shared_ptr<RateUsManager> rateUsManager = nullptr);

  int CurrentRate() const { return _currentRate; }
  platform::Event<> OnHided;

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;

 private:
  void StarClickedHandler(int index);
  void RateUsButtonClickedHandler();
  void BackButtonClickedHandler();
  void Close();

  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<IRateUsService> _rateUsService;
  std::shared_ptr<INTPService> _ntpService;
  std::shared_ptr<RateUsManager> _rateUsManager;
  int _currentRate = 4;
  bool _closing = false;
  platform::ConnectionBag _viewConnections;
};

}  // namespace game
