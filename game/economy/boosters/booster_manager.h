#pragma once
// BoosterManager: grants boosters: the free top-up of a rewarded ad and the market's grants.
//
//   boosterManager->ShowRewarded(BoosterType::HelpFind);      // an ad on "help_find_booster"; +3 if rewarded
//   boosterManager->Award("iap", BoosterType::AddTime, 5);    // a market booster product
//
// A granted reward adds the type's count-on-rewarded (add time 3, help find 3, projector 1 by
// default) to its stock, counts the ad in the player's statistics (all time and today) and saves the
// document at once; an ad that was not shown or not finished grants nothing. A market grant adds its
// count and saves too, so no grant is lost to a crash or a closed window. Award of a type that is no
// market booster (the projector) is an error. Created when the container is built; main thread only.
#include <memory>
#include <string>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/boosters/booster_records.h"
#include "game/economy/boosters/booster_type.h"
#include "game/economy/boosters/boosters_settings.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class BoosterManager final : public platform::Trackable {
 public:
  using Inject = platform::di::Deps<BoostersSettings, GamePlayDataService, AdSystem>;
  // ArgumentNullException naming the missing type.
  BoosterManager(std::shared_ptr<BoostersSettings> settings, std::shared_ptr<GamePlayDataService> gamePlayDataService,
                 std::shared_ptr<AdSystem> adSystem);

  // The rewarded placement of a booster type; empty for a value that is no booster.
  static const char* PlacementOf(BoosterType type);

  void ShowRewarded(BoosterType type);
  // std::invalid_argument for a type the market does not sell (anything but add time and help find).
  void Award(const std::string& reason, BoosterType type, int32_t count);

  const BoostersSettings& Settings() const { return *_settings; }
  const BoosterRecords& Records() const { return _records; }

  // After a grant reached the stock: the type and the count added.
  platform::Event<BoosterType, int32_t> OnGranted;

 private:
  void GrantRewarded(BoosterType type);

  std::shared_ptr<BoostersSettings> _settings;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<AdSystem> _adSystem;
  BoosterRecords _records;
};

}  // namespace game
