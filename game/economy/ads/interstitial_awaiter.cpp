/*
 * Polls the interstitial once a frame until it is ready or the time limit is reached. The
 * cancellation source doubles as the running flag: AwaitAd creates it and blocks the UI, and
 * BreakAwaiter takes it away and unblocks, whichever way the wait ends.
 */
#include "game/economy/ads/interstitial_awaiter.h"

#include "game/core/class_extensions.h"
#include "game/economy/ads/ads_interstitial_config.h"
#include "game/services/remote_config/remote_config_extensions.h"
#include "platform/app/time.h"
#include "platform/async/frame.h"

namespace game {

InterstitialAwaiter::InterstitialAwaiter(std::shared_ptr<IRemoteConfigService> remoteConfigService,
                                         std::shared_ptr<AdSystem> adSystem,
                                         std::shared_ptr<BlockingService> blockingService)
    : _remoteConfigService(ClassExtensions::ThrowIfNull(remoteConfigService)),
      _adSystem(ClassExtensions::ThrowIfNull(adSystem)),
      _blockingService(ClassExtensions::ThrowIfNull(blockingService)) {}

void InterstitialAwaiter::AwaitAd(Action onReady, Action onTimeOut) {
  if (_awaiterSource) return;
  const double awaitTime = GetConfigOrException<ADSInterstitialConfig>(*_remoteConfigService)->InterstitialAwaitTime;
  // The source must exist before Wait starts, since Wait may finish on its first pass and
  // BreakAwaiter unblocks the UI only when it finds one.
  _awaiterSource.emplace();
  _blockingService->BlockUI();
  Wait(awaitTime, std::move(onReady), std::move(onTimeOut), _awaiterSource->Token()).Forget();
}

// Broken by BreakAwaiter (Dispose included) before the object goes, so `this` outlives the loop.
platform::async::Task<void> InterstitialAwaiter::Wait(double awaitTime, Action onReady, Action onTimeOut,
                                                      platform::async::CancellationToken token) {
  double waited = 0.0;
  while (!token.IsCancellationRequested()) {
    waited += platform::app::Time::UnscaledDeltaTime();
    // Readiness is tested before the limit, so an ad that loads on the last pass still wins. With
    // a limit of 5 and frames of 0.5 s, the tenth pass reaches 5.0 and times out only if no ad is
    // ready.
    if (_adSystem->Interstitial()->IsReady()) {
      BreakAwaiter();
      if (onReady) onReady();
      co_return;
    }
    if (waited >= awaitTime) {
      BreakAwaiter();
      if (onTimeOut) onTimeOut();
      co_return;
    }
    co_await platform::async::NextFrame(token);
  }
}

void InterstitialAwaiter::BreakAwaiter() {
  // Taking the source out first makes a repeated call return below, so each BlockUI is matched by
  // one UnBlockUI.
  auto source = std::exchange(_awaiterSource, std::nullopt);
  if (!source) return;
  source->Cancel();
  source->Dispose();
  _blockingService->UnBlockUI();
}

}  // namespace game
