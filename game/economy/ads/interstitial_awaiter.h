#pragma once
// InterstitialAwaiter: waits, with the UI blocked, for the interstitial to load.
//
//   awaiter->AwaitAd(onReady, onTimeOut);   // returns at once; one of the two runs later (or now)
//   awaiter->BreakAwaiter();                // stops a running wait quietly and unblocks the UI
//
// From the frame of the call on, each frame adds its unscaled time to the wait: a stopped game
// clock (a pause, time scale 0) must not hold the blocked screen for ever. The wait is broken
// (UI unblocked) before onReady or onTimeOut runs, so either may start a new wait at once.
// InterstitialAwaitTime is read once, when the wait starts. A wait already running makes AwaitAd
// do nothing. Dispose breaks a running wait.
#include <functional>
#include <memory>
#include <optional>

#include "game/core/device/blocking_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/services/remote_config/i_remote_config_service.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class InterstitialAwaiter final : public platform::di::IDisposable, public platform::Trackable {
 public:
  using Action = std::function<void()>;
  using Inject = platform::di::Deps<IRemoteConfigService, AdSystem, BlockingService>;
  // ArgumentNullException naming the missing collaborator.
  InterstitialAwaiter(std::shared_ptr<IRemoteConfigService> remoteConfigService, std::shared_ptr<AdSystem> adSystem,
                      std::shared_ptr<BlockingService> blockingService);

  void AwaitAd(Action onReady, Action onTimeOut);
  void BreakAwaiter();
  bool IsAwaiting() const { return _awaiterSource.has_value(); }
  void Dispose() override { BreakAwaiter(); }

 private:
  platform::async::Task<void> Wait(double awaitTime, Action onReady, Action onTimeOut,
                                   platform::async::CancellationToken token);

  std::shared_ptr<IRemoteConfigService> _remoteConfigService;
  std::shared_ptr<AdSystem> _adSystem;
  std::shared_ptr<BlockingService> _blockingService;
  std::optional<platform::async::CancellationTokenSource> _awaiterSource;
};

}  // namespace game
