// The ui side of the level services: the presenters that open the game screens and the level dialogs.
// What they open, and when, is read through the running game in the level services' own tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "game/core/device/i_delayed_call_service.h"
#include "game/core/states/game_manager.h"
#include "game/level/svg/svg_manager.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/screens/level_regular_screens_presenter.h"
#include "game/ui/screens/level_stuff_screens_presenter.h"
#include "platform/base/exceptions.h"
#include "tests/game/level_services/level_services_fixture.h"

namespace game::level_services_test {
namespace {

using LevelScreensPresenterTest = LevelServicesFixture;

// Constructs both screens presenters with one collaborator missing at a time and checks which one
// the exception names.
TEST_F(LevelScreensPresenterTest, EachMissingCollaboratorIsNamedByItsType) {
  auto viewModels = game.Resolve<ViewModelService>();
  auto analytics = game.Resolve<IAnalyticsService>();
  auto svg = game.Resolve<SVGManager>();
  auto delayed = game.Resolve<IDelayedCallService>();
  auto manager = game.Resolve<GameManager>();
  // The fixture leaves this pointer null when the container has no binding for it. A null here
  // would make the later rows fail on LevelStuffService instead of the argument they are about.
  ASSERT_NE(stuffService, nullptr);
  struct Case {
    const char* name;
    std::function<void()> construct;
  };
  // Each row leaves out a single argument, so the order in which a constructor checks its
  // arguments does not matter here. The lambdas capture the locals by reference and run below,
  // while those are still alive.
  const std::vector<Case> cases = {
      {"LevelRegularService", [&] { LevelRegularScreensPresenter(nullptr, viewModels, analytics); }},
      {"ViewModelService", [&] { LevelRegularScreensPresenter(regularService, nullptr, analytics); }},
      {"IAnalyticsService", [&] { LevelRegularScreensPresenter(regularService, viewModels, nullptr); }},
      {"LevelStuffService", [&] { LevelStuffScreensPresenter(nullptr, viewModels, svg, delayed, manager); }},
      {"ViewModelService", [&] { LevelStuffScreensPresenter(stuffService, nullptr, svg, delayed, manager); }},
      {"SVGManager", [&] { LevelStuffScreensPresenter(stuffService, viewModels, nullptr, delayed, manager); }},
      {"IDelayedCallService", [&] { LevelStuffScreensPresenter(stuffService, viewModels, svg, nullptr, manager); }},
      {"GameManager", [&] { LevelStuffScreensPresenter(stuffService, viewModels, svg, delayed, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.construct();
      // Reached when the constructor accepted the null. The failure is recorded and the loop goes
      // on to the next row; an exception of another type would leave the loop and fail the whole
      // test.
      ADD_FAILURE() << "no exception";
    } catch (const platform::ArgumentNullException& e) {
      // The parameter name must match in full, not just appear somewhere in the message.
      EXPECT_EQ(e.ParamName(), c.name);
    }
  }
}

}  // namespace
}  // namespace game::level_services_test
