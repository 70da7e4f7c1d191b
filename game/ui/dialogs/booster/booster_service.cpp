/*
 * Decides whether the free-booster dialog may open and what its get button leads to. Opening fixes
 * the reward choice, subscribes to the dialog's two events and shows it. Either answer drops both
 * subscriptions and the weak dialog reference, then sends a popup event; a get goes on to the ad
 * or the offer.
 */
#include "game/ui/dialogs/booster/booster_service.h"

#include "game/core/class_extensions.h"
#include "game/economy/ads/video_ads_sender.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"

namespace game {

BoosterService::BoosterService(std::shared_ptr<AdSystem> adSystem, std::shared_ptr<GamePlayDataService> gamePlayDataService,
                               std::shared_ptr<ViewModelService> viewModelService,
                               std::shared_ptr<BoosterManager> boosterManager,
                               std::shared_ptr<IAnalyticsService> analyticsService,
                               std::shared_ptr<IEthernetService> ethernetService,
                               std::shared_ptr<IMoreHintsOfferService> moreHintsOfferService)
    : _adSystem(ClassExtensions::ThrowIfNull(adSystem)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _boosterManager(ClassExtensions::ThrowIfNull(boosterManager)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _ethernetService(ClassExtensions::ThrowIfNull(ethernetService)),
      _moreHintsOfferService(std::move(moreHintsOfferService)) {}

bool BoosterService::IsCanOpenBoosterDialog() const {
  // Tests run from the cheapest guard on: the rewarded ad object may be null, so it is checked
  // before IsReady.
  const auto& rewarded = _adSystem->Rewarded();
  return rewarded && rewarded->IsReady() && _ethernetService->IsConnected();
}

void BoosterService::OpenBoosterDialog(BoosterType type, const std::string& placement) {
  if (!IsCanOpenBoosterDialog()) {
    VideoAdsSender(_analyticsService, _ethernetService, VideoAdsSender::AD_REWARDED)
        .Send(VideoAdsEventType::Available, placement, VideoAdsSender::NOT_AVAILABLE);
    return;
  }
  // Missing player statistics count as no help finds earned today, so the ad stays on offer.
  int32_t helpFindsToday = 0;
  if (auto statistics = _gamePlayDataService->GamePlayData()->StorageData().PlayerStatistics().GetData()) {
    helpFindsToday = statistics->ADSRewardedHelpFindBoostersInDay;
  }
  // Decided once here and kept until the click. With a limit of 5, help find after 4 earned today
  // gives true and after 5 gives false; add time ignores the count, and the projector gives false.
  _isRewarder = type == BoosterType::AddTime || (type == BoosterType::HelpFind && helpFindsToday < kHelpFindRewardedPerDay);
  // Drops the connections of an earlier opening first, since the registry may return the dialog
  // that already exists.
  Unsubscribe();
  auto dialog = _viewModelService->GetOrCreateIfNotExist<ADSBoosterDialogViewModel>();
  _dialog = dialog;
  _continue = dialog->OnContinueButtonClicked.Subscribe(platform::BindWeak(this, &BoosterService::OnContinueButtonClicked));
  _back = dialog->OnBackButtonClicked.Subscribe(platform::BindWeak(this, &BoosterService::OnBackButtonClicked));
  // Type and texts are set before the show, and OnContinueButtonClicked later reads the type back
  // from the dialog.
  dialog->SetState(type);
  dialog->ShowView(nullptr);
}

void BoosterService::Unsubscribe() {
  _continue.Disconnect();
  _back.Disconnect();
}

void BoosterService::OnContinueButtonClicked() {
  Unsubscribe();
  // The type must be read before _dialog is reset. If the model is already gone, add time is used.
  const auto dialog = _dialog.lock();
  const BoosterType type = dialog ? dialog->BoosterType() : BoosterType::AddTime;
  _dialog.reset();
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, "user", ShowResult::Clicked), true);
  if (_isRewarder) {
    // The flag was set for the type the dialog opened with, so the count is not looked up again at
    // the click.
    _boosterManager->ShowRewarded(type);
  } else if (type == BoosterType::HelpFind) {
    if (_moreHintsOfferService) {
      _moreHintsOfferService->ShowOffer("user");
    } else {
      platform::Log::Info("[BoosterService] The more-hints offer is not in this build yet: nothing opens.");
    }
  }
}

// Only forgets the dialog and reports the close; the view model hides and disposes itself after
// raising this event.
void BoosterService::OnBackButtonClicked() {
  Unsubscribe();
  _dialog.reset();
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, "user", ShowResult::Closed), true);
}

}  // namespace game
