#pragma once
// AdsConditionService: whether a level move may show an interstitial. A move may when the pacing
// rules list its event type and the player's regular level number is above MinInterstitialLevel
// (the hidden-stuff start too compares the regular number). The number is the stored one, how far
// the player has come, not the level list's wrapped index: the list is shorter than the minimum,
// so a wrapped number would never let an ad through.
//
//   interstitials->ProvideActionThroughAd(Placements::PLACEMENT_START_LEVEL, conditions->IsStartRegularLevel(), ...);
//
// The rules are looked up at every call; without a value and a default the lookup throws
// "Config is missing: ADSInterstitialConfig".
#include <memory>

#include "game/economy/ads/ads_interstitial_config.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/ads/interstitial_event_types.h"
#include "game/services/remote_config/i_remote_config_service.h"
#include "platform/di/deps.h"

namespace game {

class AdsConditionService {
 public:
  using Inject = platform::di::Deps<IRemoteConfigService, GamePlayDataService>;
  // ArgumentNullException naming the missing collaborator.
  AdsConditionService(std::shared_ptr<IRemoteConfigService> remoteConfigService,
                      std::shared_ptr<GamePlayDataService> gamePlayDataService);

  std::shared_ptr<const ADSInterstitialConfig> Config() const;
  bool IsInterstitialLevel() const;
  bool EventIsReady(InterstitialEventTypes type) const;

  bool IsStartRegularLevel() const { return EventIsReady(InterstitialEventTypes::StartRegularLevel); }
  bool IsContinueRegularLevel() const { return EventIsReady(InterstitialEventTypes::ContinueRegularLevel); }
  bool IsStartStuffLevel() const { return EventIsReady(InterstitialEventTypes::StartStuffLevel); }
  bool IsLeaveLevel() const { return EventIsReady(InterstitialEventTypes::LeaveLevel); }
  bool IsRestartLevel() const { return EventIsReady(InterstitialEventTypes::RestartLevel); }
  bool IsCollectLevelItem() const { return EventIsReady(InterstitialEventTypes::CollectLevelItem); }
  bool IsCloseSettingsDialog() const { return EventIsReady(InterstitialEventTypes::CloseSettingsDialog); }

 private:
  int32_t RegularLevelNumber() const;

  std::shared_ptr<IRemoteConfigService> _remoteConfigService;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
};

}  // namespace game
