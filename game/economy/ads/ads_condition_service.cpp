/*
 * Decides from two inputs, the pacing rules and the stored level number, whether a move may show
 * an interstitial. Both are fetched again for each question, so a change in either counts at the
 * next call.
 */
#include "game/economy/ads/ads_condition_service.h"

#include "game/core/class_extensions.h"
#include "game/services/remote_config/remote_config_extensions.h"

namespace game {

AdsConditionService::AdsConditionService(std::shared_ptr<IRemoteConfigService> remoteConfigService,
                                         std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : _remoteConfigService(ClassExtensions::ThrowIfNull(remoteConfigService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)) {}

std::shared_ptr<const ADSInterstitialConfig> AdsConditionService::Config() const {
  return GetConfigOrException<ADSInterstitialConfig>(*_remoteConfigService);
}

int32_t AdsConditionService::RegularLevelNumber() const {
  return _gamePlayDataService->GameFastData()->LevelNumber()->GetData();
}

bool AdsConditionService::IsInterstitialLevel() const {
  // The comparison is strict: with a minimum of 7, level 7 gives false and level 8 is the first to
  // give true.
  return Config()->MinInterstitialLevel < RegularLevelNumber();
}

bool AdsConditionService::EventIsReady(InterstitialEventTypes type) const {
  // One lookup serves both tests, so the event list and the minimum come from the same rules.
  const auto config = Config();
  return config->EventTypes().count(type) > 0 &&
         config->MinInterstitialLevel < RegularLevelNumber();
}

}  // namespace game
