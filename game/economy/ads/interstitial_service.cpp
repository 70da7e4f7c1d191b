/*
 * Decides for each game move whether it runs at once, is dropped, or waits behind an interstitial.
 * A waiting move is kept in _cachedCallback while the provider works, and Callback releases it
 * when the provider answers. The cooldown is a single timestamp, _lastTime, which ResetCooldown
 * moves forward.
 */
#include "game/economy/ads/interstitial_service.h"

#include "game/core/class_extensions.h"
#include "game/economy/ads/ads_interstitial_config.h"
#include "game/services/remote_config/remote_config_extensions.h"
#include "platform/app/time.h"
#include "platform/base/bind_weak.h"

namespace game {

InterstitialService::InterstitialService(std::shared_ptr<IRemoteConfigService> remoteConfigService,
                                         std::shared_ptr<AdSystem> adSystem,
                                         std::shared_ptr<InterstitialProvider> interstitialProvider,
                                         std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                         std::shared_ptr<IEthernetService> ethernetService)
    : _remoteConfigService(ClassExtensions::ThrowIfNull(remoteConfigService)),
      _adSystem(ClassExtensions::ThrowIfNull(adSystem)),
      _interstitialProvider(ClassExtensions::ThrowIfNull(interstitialProvider)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _ethernetService(ClassExtensions::ThrowIfNull(ethernetService)) {
  ResetCooldown();
  // The bool is ignored, so both the start and the end of an ad restart the cooldown. With a 60
  // second cooldown, an ad open from 100 to 130 holds interstitials back until 190, not 160.
  _blockingAdChanged = _adSystem->OnBlockingAdShowingChanged.Subscribe(
      platform::BindWeak(this, [](InterstitialService& s, bool) { s.ResetCooldown(); }));
}

void InterstitialService::ProvideActionThroughAd(const std::string& placement, bool condition, const Action& action,
                                                 bool withAwait, bool withBreaker) {
  if (!condition) {
    if (action) action();
    return;
  }
  ProvideActionThroughAd(placement, action, withAwait, withBreaker);
}

void InterstitialService::ProvideActionThroughAd(const std::string& placement, const Action& action, bool withAwait,
                                                 bool withBreaker) {
  if (_interstitialProvider->IsInProcess()) return;
  if (_gamePlayDataService->GameFastData()->IsNoAds() || !_ethernetService->IsConnected() || IsCooldown()) {
    if (action) action();
    return;
  }
  // One slot is enough, because a request made while the provider is in process has already
  // returned above.
  _cachedCallback = action;
  const bool breaker = withBreaker && GetConfigOrException<ADSInterstitialConfig>(*_remoteConfigService)->UseAdBreaker;
  _interstitialProvider->ProvideActionThroughAd(placement, platform::BindWeak(this, &InterstitialService::Callback),
                                                withAwait, breaker);
}

bool InterstitialService::IsCooldown() const {
  const auto config = GetConfigOrException<ADSInterstitialConfig>(*_remoteConfigService);
  // The comparison is strict: a reset at 100 with a cooldown of 30 still blocks at 129.9 and lets
  // through at 130.
  return platform::app::Time::RealtimeSinceStartup() - _lastTime < static_cast<double>(config->InterstitialCooldown);
}

bool InterstitialService::IsReadyToShowNoAds() const {
  // True from the second shown interstitial on, and only when SessionsCount is at least 2.
  return _showingCount > 1 && _gamePlayDataService->GameFastData()->SessionsCount() > 1;
}

void InterstitialService::ResetCooldown() { _lastTime = platform::app::Time::RealtimeSinceStartup(); }

void InterstitialService::Callback(bool result) {
  // The slot is emptied before the action runs, so an action that makes a new request does not get
  // its own callback wiped. The action runs for either result; only a true one counts and restarts
  // the cooldown.
  if (auto action = std::exchange(_cachedCallback, nullptr)) action();
  if (result) {
    ResetCooldown();
    ++_showingCount;
  }
}

void InterstitialService::Dispose() { _blockingAdChanged.Disconnect(); }

}  // namespace game
