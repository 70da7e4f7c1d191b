#pragma once
// InterstitialService: the gate that may put an interstitial between the player and a game move.
//
//   interstitials->ProvideActionThroughAd(Placements::PLACEMENT_START_LEVEL, conditions->IsStartRegularLevel(),
//                                         [weak] { ... start ... }, /*withAwait=*/true, /*withBreaker=*/false);
//
// | step | when                                                     | then                         |
// | 1    | the condition is false                                   | the action runs now          |
// | 2    | the provider is in process                               | dropped: the action never runs |
// | 3    | no-ads owned, offline, or the cooldown runs              | the action runs now          |
// | 4    | otherwise                                                | the provider takes the request; the action runs when the ad ended or was not shown |
// The overload without a condition starts at step 2. The ad break comes first when the request
// asks for it and the rules' UseAdBreaker allows it.
//
// Cooldown: fewer than InterstitialCooldown seconds of the game's clock (the engine's real time)
// since the last reset. Resets at construction, at Initialize, whenever a full-screen ad comes on
// screen or goes (a rewarded ad too), and after every shown interstitial, which also counts in
// ShowingCount (this process only). Dispose drops the ad-system subscription.
#include <functional>
#include <memory>
#include <string>

#include "game/core/device/i_ethernet_service.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/ads/interstitial_provider.h"
#include "game/services/remote_config/i_remote_config_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class InterstitialService final : public platform::di::IInitializable,
                                  public platform::di::IDisposable,
                                  public platform::Trackable {
 public:
  using Action = std::function<void()>;
  using Inject = platform::di::Deps<IRemoteConfigService, AdSystem, InterstitialProvider, GamePlayDataService,
                                    IEthernetService>;
  // ArgumentNullException naming the missing collaborator.
  InterstitialService(std::shared_ptr<IRemoteConfigService> remoteConfigService, std::shared_ptr<AdSystem> adSystem,
                      std::shared_ptr<InterstitialProvider> interstitialProvider,
                      std::shared_ptr<GamePlayDataService> gamePlayDataService,
                      std::shared_ptr<IEthernetService> ethernetService);

  void ProvideActionThroughAd(const std::string& placement, bool condition, const Action& action, bool withAwait,
                              bool withBreaker);
  void ProvideActionThroughAd(const std::string& placement, const Action& action, bool withAwait, bool withBreaker);

  bool IsInProcess() const { return _interstitialProvider->IsInProcess(); }
  int32_t ShowingCount() const { return _showingCount; }
  bool IsCooldown() const;
  bool IsReadyToShowNoAds() const;
  void ResetCooldown();

  void Initialize() override { ResetCooldown(); }
  void Dispose() override;

 private:
  void Callback(bool result);

  std::shared_ptr<IRemoteConfigService> _remoteConfigService;
  std::shared_ptr<AdSystem> _adSystem;
  std::shared_ptr<InterstitialProvider> _interstitialProvider;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IEthernetService> _ethernetService;
  platform::ScopedConnection _blockingAdChanged;
  Action _cachedCallback;
  double _lastTime = 0.0;  // seconds of the engine's real time at the last reset
  int32_t _showingCount = 0;
};

}  // namespace game
