// Which hidden-stuff level a start builds, and a start that has no level to build.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/storage/records/stuff_data.h"
#include "game/level/resources/stuff_level_resource.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/di/container.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

// Keeps the index in a plain field, so a test can change what an already built resource sees.
struct FixedIndexSource final : IStuffLevelIndexSource {
  int32_t index = 0;
  int32_t GetCurrentLevelIndex() const override { return index; }
};

// A valid source whose strip is null: the constructor gets its required object, and no GUI has to
// exist.
struct NoBottomStrip final : IDynamicBottomSource {
  platform::gui::RectTransform* DynamicBottom() const override { return nullptr; }
};

class StuffLevelResourceTest : public ::testing::Test {
 protected:
  // The settings and the index source are the shared members, so a test can still steer the
  // resource after it is built. The other collaborators are fresh defaults, apart from the create
  // manager.
  StuffLevelResource MakeResource() {
    return StuffLevelResource(createManager, std::make_shared<RegularContainerTemplate>(),
                              std::make_shared<GamePlaySettings>(), searchStuffSettings,
                              std::make_shared<TouchLevelController>(), std::make_shared<MissClickSettings>(),
                              indexSource, std::make_shared<GradientScheme>(), std::make_shared<NoBottomStrip>());
  }

  testing_support::EngineLayers layers;
  // Declared before the create manager, which is handed its address: members are initialised in
  // this order and destroyed in reverse, so the container outlives its user.
  platform::di::Container container;
  std::shared_ptr<CreateManager> createManager = std::make_shared<CreateManager>(&container);
  std::shared_ptr<SearchStuffSettings> searchStuffSettings = [] {
    auto settings = std::make_shared<SearchStuffSettings>();
    // Two levels make 0 and 1 the valid indices and 2 the first one past the end.
    settings->allLevels = {"pictures/stuff/kitchen_shelf", "pictures/stuff/kitchen_table"};
    return settings;
  }();
  std::shared_ptr<FixedIndexSource> indexSource = std::make_shared<FixedIndexSource>();
};

TEST_F(StuffLevelResourceTest, AStartWithNoLevelToPlayIsRefusedWithAnErrorAndBuildsNothing) {
  struct Case {
    int32_t index;
    const char* logged;
  };
  // Index -1 has its own message, meaning there is no level to play. Any other index out of range
  // is reported with the catalogue size, and -3 shows that this includes the other negative
  // values.
  const Case cases[] = {{-1, "[StuffLevelResource] No hidden-stuff level to play (index -1)"},
                        {2, "[StuffLevelResource] Level index 2 is outside the catalogue of 2"},
                        {-3, "[StuffLevelResource] Level index -3 is outside the catalogue of 2"}};
  // One resource serves all rows, so the index has to be read when Create runs, not when the
  // resource is constructed.
  StuffLevelResource resource = MakeResource();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    indexSource->index = c.index;
    // The capture has to exist before Create runs, because the error is logged on the way to the
    // exception. A new one for each row keeps the rows' messages apart.
    platform::LogCapture log;
    EXPECT_THROW(resource.Create(), platform::InvalidOperationException);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged));
  }
}

TEST_F(StuffLevelResourceTest, TheResourceNamesEachMissingCollaborator) {
  // A complete set of valid collaborators, from which the calls below replace one at a time.
  auto container = std::make_shared<RegularContainerTemplate>();
  auto gameplay = std::make_shared<GamePlaySettings>();
  auto touch = std::make_shared<TouchLevelController>();
  auto miss = std::make_shared<MissClickSettings>();
  auto scheme = std::make_shared<GradientScheme>();
  auto strip = std::make_shared<NoBottomStrip>();
  // Passes only when the constructor throws ArgumentNullException with the given type name in its
  // message. Returning normally is recorded as a failure, and the next call still runs.
  auto expectNamed = [](auto make, const char* name) {
    try {
      make();
      ADD_FAILURE() << "no error for " << name;
    } catch (const platform::ArgumentNullException& error) {
      EXPECT_NE(std::string(error.what()).find(name), std::string::npos) << error.what();
    }
  };
  // With a single null per call, the name in the message can only come from that argument.
  expectNamed([&] { StuffLevelResource(createManager, nullptr, gameplay, searchStuffSettings, touch, miss, indexSource, scheme, strip); },
              "RegularContainerTemplate");
  expectNamed([&] { StuffLevelResource(createManager, container, gameplay, nullptr, touch, miss, indexSource, scheme, strip); },
              "SearchStuffSettings");
  expectNamed([&] { StuffLevelResource(createManager, container, gameplay, searchStuffSettings, touch, miss, nullptr, scheme, strip); },
              "IStuffLevelIndexSource");
  expectNamed([&] { StuffLevelResource(createManager, container, gameplay, searchStuffSettings, touch, miss, indexSource, scheme, nullptr); },
              "IDynamicBottomSource");
}

}  // namespace
}  // namespace game
