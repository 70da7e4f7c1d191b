#pragma once
// BaseAnalyticsParametersService: stamps the eight base parameters into an event's parameters, after
// the event's own ones and in this order: "hint_show_balance", "hint_time_balance", "life_balance",
// "playtime", "level_count", "character_progress", "available_progress", "ab_group".
//
//   auto parameters = baseParameters->ApplyBaseParameters(levelFinish);   // the values of this moment
//
// A parameter of the event with a base parameter's name is overwritten in its place. The balances come
// from the saved document, play time and completed levels from the single keys, the progress from the
// character progress, the group text from the A/B tests (the empty text while no A/B test service is
// bound). A null event is an ArgumentNullException.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/services/analytics/i_ab_tests_groups.h"
#include "game/services/analytics/i_base_analytics_parameters_service.h"
#include "game/services/analytics/i_regular_level_progress.h"
#include "platform/di/deps.h"

namespace game {

class BaseAnalyticsParametersService final : public IBaseAnalyticsParametersService {
 public:
  using Inject = platform::di::Deps<GamePlayDataService, IRegularLevelProgress, platform::di::Optional<IABTestsGroups>>;
  BaseAnalyticsParametersService(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                 std::shared_ptr<IRegularLevelProgress> regularLevelProgressionService,
                                 std::shared_ptr<IABTestsGroups> abTestsService);

  AnalyticParameters ApplyBaseParameters(const std::shared_ptr<IAnalyticEvent>& analyticEvent) override;

 private:
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IRegularLevelProgress> _regularLevelProgressionService;
  std::shared_ptr<IABTestsGroups> _abTestsService;
};

}  // namespace game
