/*
 * Builds the set of writers afresh on each call, every one over its own newly default-constructed
 * settings object, so documents made from separate calls share no settings and the starting values
 * are whatever the settings classes default to.
 */
#include "tests/support/first_launch_writers.h"

#include <memory>

#include "game/economy/boosters/boosters_first_launch_writer.h"
#include "game/economy/lives/lives_first_launch_writer.h"
#include "game/economy/market/market_first_launch_writer.h"
#include "game/level/stuff/stuff_first_launch_writer.h"

namespace testing_support {

game::GamePlayData::Writers CodeDefaultFirstLaunchWriters() {
  return {std::make_shared<game::LivesFirstLaunchWriter>(std::make_shared<game::LivesSettings>()),
          std::make_shared<game::BoostersFirstLaunchWriter>(std::make_shared<game::BoostersSettings>()),
          std::make_shared<game::MarketFirstLaunchWriter>(std::make_shared<game::MarketProductsSettings>()),
          std::make_shared<game::StuffFirstLaunchWriter>(std::make_shared<game::SearchStuffSettings>())};
}

}  // namespace testing_support
