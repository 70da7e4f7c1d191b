#pragma once
// AddTimeBoosterService: spends one add-time booster in a regular level: AddTime seconds (30 by
// default) onto the countdown, a "+30" rising from the level timer, the stock down by one and its
// use counted (saved at once), and "hint_use" "add_time".
//
//   if (!addTime->Record()->IsEmpty()) addTime->Use(presenter);   // the game screen checks the stock
//
// Use with no presenter does nothing. OnUsed is raised after each use (the first-level tutorial
// waits for it). Main thread only.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/boosters/booster_records.h"
#include "game/economy/boosters/boosters_settings.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/vfx/i_floating_ui_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class AddTimeBoosterService {
 public:
  using Inject = platform::di::Deps<BoostersSettings, GamePlayDataService, IFloatingUIService, IAnalyticsService>;
  // ArgumentNullException naming the missing type.
  AddTimeBoosterService(std::shared_ptr<BoostersSettings> settings, std::shared_ptr<GamePlayDataService> gamePlayDataService,
                        std::shared_ptr<IFloatingUIService> floatingUIService,
                        std::shared_ptr<IAnalyticsService> analyticsService);

  void Use(LevelRegularPresenter* presenter);
  std::shared_ptr<storage::AddTimeBoosterData> Record() const { return _records.AddTime(); }

  platform::Event<> OnUsed;

 private:
  std::shared_ptr<BoostersSettings> _settings;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IFloatingUIService> _floatingUIService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  BoosterRecords _records;
};

}  // namespace game
