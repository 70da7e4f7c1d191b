#pragma once
// BoosterService: the free-booster dialog behind an empty booster button.
//
//   if (boosterService->IsCanOpenBoosterDialog()) ...          // the buttons' free look, every frame
//   boosterService->OpenBoosterDialog(BoosterType::HelpFind, "help_find_booster");
//
// Open with no rewarded ad ready, or offline: no dialog, only "video_ads_available" "not_available"
// with the button's placement. Otherwise the dialog opens for the type and leads to a rewarded ad
// (add time always; help find while fewer than 5 help finds were earned by ads today; never the
// projector). Get: "pop_up" ("ads_booster_dialog", "user", clicked), then the ad through
// BoosterManager::ShowRewarded, or for help find past its daily limit the more-hints offer. Back:
// "pop_up" (..., closed). Each open dialog is listened to until one of the two answers.
// Without an IMoreHintsOfferService bound the offer is only logged. Main thread only.
#include <memory>
#include <string>

#include "game/core/device/i_ethernet_service.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/boosters/booster_manager.h"
#include "game/economy/boosters/booster_type.h"
#include "game/economy/boosters/i_more_hints_offer_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/dialogs/booster/ads_booster_dialog_view_model.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class BoosterService final : public platform::Trackable {
 public:
  static constexpr const char* kPopupId = "ads_booster_dialog";
  static constexpr int32_t kHelpFindRewardedPerDay = 5;

  using Inject = platform::di::Deps<AdSystem, GamePlayDataService, ViewModelService, BoosterManager, IAnalyticsService,
                                    IEthernetService, platform::di::Optional<IMoreHintsOfferService>>;
  // ArgumentNullException naming the missing type (the offer service may be missing).
  BoosterService(std::shared_ptr<AdSystem> adSystem, std::shared_ptr<GamePlayDataService> gamePlayDataService,
                 std::shared_ptr<ViewModelService> viewModelService, std::shared_ptr<BoosterManager> boosterManager,
                 std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<IEthernetService> ethernetService,
                 std::shared_ptr<IMoreHintsOfferService> moreHintsOfferService = nullptr);

  bool IsCanOpenBoosterDialog() const;
  void OpenBoosterDialog(BoosterType type, const std::string& placement);

  // The dialog that is open and listened to, while there is one.
  std::shared_ptr<ADSBoosterDialogViewModel> OpenDialog() const { return _dialog.lock(); }
  bool IsRewarder() const { return _isRewarder; }

 private:
  void Unsubscribe();
  void OnContinueButtonClicked();
  void OnBackButtonClicked();

  std::shared_ptr<AdSystem> _adSystem;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<BoosterManager> _boosterManager;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<IEthernetService> _ethernetService;
  std::shared_ptr<IMoreHintsOfferService> _moreHintsOfferService;
  bool _isRewarder = true;
  std::weak_ptr<ADSBoosterDialogViewModel> _dialog;
  platform::ScopedConnection _continue;
  platform::ScopedConnection _back;
};

}  // namespace game
