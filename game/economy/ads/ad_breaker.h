#pragma once
// AdBreaker: shows the ad-break notice, keeps it AdBreakTime seconds of scaled game time once it
// has shown (so it stalls while game time is stopped), closes it and then calls back.
//
//   adBreaker->OpenAdBreakDialog([weak] { ... show the interstitial ... });
//   adBreaker->Cancel();   // the provider gave up: the notice goes, the callback never runs
//
// Opening sends the pop-up event ("ad_break_dialog", "ad_required_break", Showed). While a notice is
// open another open does nothing and its callback is dropped. Dispose cancels a running break.
#include <functional>
#include <memory>
#include <optional>

#include "game/economy/ads/i_ad_break_dialog.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/remote_config/i_remote_config_service.h"
#include "platform/async/cancellation.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class AdBreaker final : public platform::di::IDisposable, public platform::Trackable {
 public:
  static constexpr const char* kPopupId = "ad_break_dialog";
  static constexpr const char* kShowReason = "ad_required_break";

  using Inject = platform::di::Deps<IRemoteConfigService, IAdBreakDialog, IAnalyticsService>;
  // ArgumentNullException naming the missing collaborator.
  AdBreaker(std::shared_ptr<IRemoteConfigService> remoteConfigService, std::shared_ptr<IAdBreakDialog> dialog,
            std::shared_ptr<IAnalyticsService> analyticsService);

  void OpenAdBreakDialog(std::function<void()> callback);
  bool IsOpen() const { return _isOpen; }
  void Cancel();
  void Dispose() override { Cancel(); }

 private:
  void OnShown();
  void Finish();

  std::shared_ptr<IRemoteConfigService> _remoteConfigService;
  std::shared_ptr<IAdBreakDialog> _dialog;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::function<void()> _callback;
  std::optional<platform::async::CancellationTokenSource> _breakSource;
  bool _isOpen = false;
};

}  // namespace game
