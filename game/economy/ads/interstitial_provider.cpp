/*
 * Carries a request from the readiness check, through an optional wait and an optional notice, to
 * the ad and its answer. Each asynchronous step carries the request's number and checks it on
 * return, and the paths that answer the caller meet in End. A watchdog started with the show step
 * bounds the notice and the ad together.
 */
#include "game/economy/ads/interstitial_provider.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/async/delay.h"
#include "platform/base/bind_weak.h"

namespace game {

namespace {
platform::async::Task<void> AfterUnscaled(double seconds, platform::async::CancellationToken token,
                                          std::function<void()> then) {
  co_await platform::async::Delay(seconds, platform::async::TimeKind::Unscaled, token);
  then();
}
}  // namespace

InterstitialProvider::InterstitialProvider(std::shared_ptr<AdInterstitial> interstitial,
                                           std::shared_ptr<InterstitialAwaiter> awaiter,
                                           std::shared_ptr<AdBreaker> adBreaker,
                                           std::shared_ptr<InterstitialProviderSettings> settings)
    : _interstitial(ClassExtensions::ThrowIfNull(interstitial)),
      _awaiter(ClassExtensions::ThrowIfNull(awaiter)),
      _adBreaker(ClassExtensions::ThrowIfNull(adBreaker)),
      _settings(ClassExtensions::ThrowIfNull(settings)) {}

void InterstitialProvider::ProvideActionThroughAd(const std::string& placement, Callback callback, bool withAwait,
                                                  bool withBreaker) {
  if (_isInProcess) return;
  _isInProcess = true;
  _showBreaker = withBreaker;
  _placement = placement;
  _callback = std::move(callback);
  // The number tells late answers apart: if request 4 times out and request 5 starts, an answer
  // for 4 no longer matches and is dropped.
  const int request = ++_request;
  if (_interstitial->IsReady()) {
    ShowStep(request);
  } else if (withAwait) {
    _awaiter->AwaitAd(platform::BindWeak(this, [request](InterstitialProvider& p) { p.ShowStep(request); }),
                      platform::BindWeak(this, [request](InterstitialProvider& p) { p.End(request, false); }));
  } else {
    End(request, false);
  }
}

void InterstitialProvider::ShowStep(int request) {
  // The number rejects older requests; the flag rejects a second answer to the current one,
  // because the number changes only when the next request begins.
  if (request != _request || !_isInProcess) return;
  // The watchdog starts here so that time spent waiting for a load does not count against
  // ShowTimeout. It comes before the show calls, so an answer that arrives at once finds it in
  // place and End can stop it.
  _watchdog.emplace();
  AfterUnscaled(_settings->ShowTimeout, _watchdog->Token(),
                platform::BindWeak(this, [request](InterstitialProvider& p) { p.OnShowTimedOut(request); }))
      .Forget();
  if (_showBreaker) {
    _adBreaker->OpenAdBreakDialog(platform::BindWeak(this, [request](InterstitialProvider& p) { p.Show(request); }));
  } else {
    Show(request);
  }
}

void InterstitialProvider::Show(int request) {
  // The notice may finish after its request has ended; this check keeps an ad from opening for it.
  if (request != _request || !_isInProcess) return;
  _interstitial->Show(_placement,
                      platform::BindWeak(this, [request](InterstitialProvider& p, bool shown) { p.End(request, shown); }));
}

void InterstitialProvider::OnShowTimedOut(int request) {
  if (request != _request || !_isInProcess) return;
  // The cast drops the fraction, so a limit of 12.9 is logged as 12.
  platform::Log::Warning("[InterstitialProvider] The interstitial \"" + _placement + "\" did not end within " +
                         std::to_string(static_cast<int>(_settings->ShowTimeout)) + " s; the move goes on.");
  // The notice is cancelled before End, so it is dealt with by the time the caller's callback
  // runs.
  _adBreaker->Cancel();
  End(request, false);
}

void InterstitialProvider::End(int request, bool result) {
  if (request != _request || !_isInProcess) return;
  // Clearing the flag first lets the callback start another request at once.
  _isInProcess = false;
  StopWatchdog();
  // This does nothing after a wait that finished by itself, since the awaiter breaks its wait
  // before calling back.
  _awaiter->BreakAwaiter();
  // The callback is moved out before it runs, so a new request started inside it can store its own
  // without disturbing this one. It stays the last step, because the fields may belong to that new
  // request afterwards.
  if (auto callback = std::exchange(_callback, nullptr)) callback(result);
}

void InterstitialProvider::StopWatchdog() {
  // The member is emptied before cancelling, so a nested or repeated call finds nothing to stop.
  auto watchdog = std::exchange(_watchdog, std::nullopt);
  if (!watchdog) return;
  watchdog->Cancel();
  watchdog->Dispose();
}

void InterstitialProvider::Dispose() {
  // The request flag and the callback are left as they are: a request cut short here gets no
  // answer from Dispose itself.
  StopWatchdog();
  _awaiter->BreakAwaiter();
  _adBreaker->Cancel();
}

}  // namespace game
