#pragma once
// InterstitialProvider: runs one interstitial request at a time: show the ad when it is ready,
// else wait for a load (when the request may) or give up at once; with the breaker flag the
// ad-break notice comes first. The callback hears true when the ad was shown to its end.
//
//   provider->ProvideActionThroughAd("start_level", [weak](bool shown) { ... }, /*withAwait=*/true,
//                                    /*withBreaker=*/false);
//
// While a request is in process every new one is dropped (its callback never runs). Every request
// ends, and the provider is idle again before its callback runs: the ad ends or fails, the wait
// times out, no ad is ready and no wait is allowed, or the notice and the ad together pass
// ShowTimeout (unscaled), which closes the notice and answers false; the ad's own late answer is
// then ignored. Dispose ends nothing but stops every wait.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/economy/ads/ad_breaker.h"
#include "game/economy/ads/ad_placements.h"
#include "game/economy/ads/interstitial_awaiter.h"
#include "game/economy/ads/interstitial_provider_settings.h"
#include "platform/async/cancellation.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class InterstitialProvider final : public platform::di::IDisposable, public platform::Trackable {
 public:
  using Callback = std::function<void(bool)>;
  using Inject =
      platform::di::Deps<AdInterstitial, InterstitialAwaiter, AdBreaker, InterstitialProviderSettings>;
  // ArgumentNullException naming the missing collaborator ("AdInterstitial", "InterstitialAwaiter", ...).
  InterstitialProvider(std::shared_ptr<AdInterstitial> interstitial, std::shared_ptr<InterstitialAwaiter> awaiter,
                       std::shared_ptr<AdBreaker> adBreaker, std::shared_ptr<InterstitialProviderSettings> settings);

  bool IsInProcess() const { return _isInProcess; }
  void ProvideActionThroughAd(const std::string& placement, Callback callback, bool withAwait, bool withBreaker);
  void Dispose() override;

 private:
  void ShowStep(int request);
  void Show(int request);
  void End(int request, bool result);
  void OnShowTimedOut(int request);
  void StopWatchdog();

  std::shared_ptr<AdInterstitial> _interstitial;
  std::shared_ptr<InterstitialAwaiter> _awaiter;
  std::shared_ptr<AdBreaker> _adBreaker;
  std::shared_ptr<InterstitialProviderSettings> _settings;
  bool _isInProcess = false;
  bool _showBreaker = false;
  std::string _placement;
  Callback _callback;
  // Each request's number: answers that arrive after their request ended are dropped.
  int _request = 0;
  std::optional<platform::async::CancellationTokenSource> _watchdog;
};

}  // namespace game
