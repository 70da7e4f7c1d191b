/*
 * Runs one ad break at a time through _isOpen, _callback and _breakSource. OpenAdBreakDialog fills
 * them and shows the dialog, OnShown starts the wait, and Finish hides the dialog and calls back.
 * Cancel ends the break at either stage and drops the callback.
 */
#include "game/economy/ads/ad_breaker.h"

#include "game/core/class_extensions.h"
#include "game/economy/ads/ads_interstitial_config.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/services/remote_config/remote_config_extensions.h"
#include "platform/async/delay.h"
#include "platform/base/bind_weak.h"

namespace game {

namespace {
// Parameters are taken by value because the coroutine frame must own them past the caller's
// return.
platform::async::Task<void> AfterScaled(double seconds, platform::async::CancellationToken token,
                                        std::function<void()> then) {
  co_await platform::async::Delay(seconds, platform::async::TimeKind::Scaled, token);
  then();
}
}  // namespace

AdBreaker::AdBreaker(std::shared_ptr<IRemoteConfigService> remoteConfigService, std::shared_ptr<IAdBreakDialog> dialog,
                     std::shared_ptr<IAnalyticsService> analyticsService)
    : _remoteConfigService(ClassExtensions::ThrowIfNull(remoteConfigService)),
      _dialog(ClassExtensions::ThrowIfNull(dialog)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

void AdBreaker::OpenAdBreakDialog(std::function<void()> callback) {
  if (_isOpen) return;
  _isOpen = true;
  _callback = std::move(callback);
  _breakSource.emplace();
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>(kPopupId, kShowReason, ShowResult::Showed), true);
  _dialog->Show(platform::BindWeak(this, &AdBreaker::OnShown));
}

void AdBreaker::OnShown() {
  // Cancel() may have closed the break before the dialog reports back; no wait may start then.
  if (!_isOpen || !_breakSource) return;
  const float breakTime = GetConfigOrException<ADSInterstitialConfig>(*_remoteConfigService)->AdBreakTime;
  AfterScaled(breakTime, _breakSource->Token(), platform::BindWeak(this, &AdBreaker::Finish)).Forget();
}

void AdBreaker::Finish() {
  if (!_isOpen) return;
  _isOpen = false;
  if (_breakSource) _breakSource->Dispose();
  _breakSource.reset();
  _dialog->HideAndDispose();
  // The callback leaves the member and runs last, when the state is already closed, so it may open
  // a new break.
  if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void AdBreaker::Cancel() {
  auto source = std::exchange(_breakSource, std::nullopt);
  if (source) {
    source->Cancel();
    source->Dispose();
  }
  _callback = nullptr;
  // The exchange hides the dialog only if a break was open, so a repeated Cancel() does nothing.
  if (std::exchange(_isOpen, false)) _dialog->HideAndDispose();
}

}  // namespace game
