#pragma once
// Fakes for the services a level's gameplay calls out to, for tests that assemble a level from its
// parts rather than through the whole game: each records what it was told, and the states are plain
// flags the test sets. GameplayFakes holds one of each for a fixture to derive from.
//
//   class MyLevelTest : public ::testing::Test, protected testing_support::GameplayFakes { ... };
//   ...                                           // build the gameplay over the fakes, play
//   EXPECT_EQ(Param<int32_t>(analytics->Named("level_finish").at(0), "stars"), 3);
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/economy/ads/i_ad_show_state.h"
#include "game/level/play/gameplay_collaborators.h"
#include "game/level/touch/i_touch_controller.h"
#include "game/level/touch/miss_click_settings.h"
#include "game/services/analytics/i_analytics_service.h"

namespace testing_support {

struct FakeTouchController final : game::ITouchController {};

struct FakeGameService final : game::ICollectLevelItem {
  int collectCalls = 0;
  void CollectLevelItem() override { ++collectCalls; }
};

struct FakeAdState final : game::IAdShowState {
  bool isShowing = false;
  bool IsShowing() const override { return isShowing; }
};

struct FakeDialogsState final : game::IDialogsShowState {
  bool isAllHided = true;
  bool IsAllHided() const override { return isAllHided; }
};

struct FakeAnalytics final : game::IAnalyticsService {
  std::vector<std::shared_ptr<game::IAnalyticEvent>> events;
  void SetSendingActive(bool) override {}
  void SendEvent(std::shared_ptr<game::IAnalyticEvent> analyticEvent, bool) override {
    events.push_back(std::move(analyticEvent));
  }
  // The parameters of every event sent under `name`, in the order sent.
  std::vector<game::AnalyticParameters> Named(const std::string& name) const;
};

// The fakes and settings a level's gameplay is built over, made fresh for every fixture.
struct GameplayFakes {
  std::shared_ptr<FakeTouchController> controller = std::make_shared<FakeTouchController>();
  std::shared_ptr<FakeGameService> gameService = std::make_shared<FakeGameService>();
  std::shared_ptr<FakeAdState> adState = std::make_shared<FakeAdState>();
  std::shared_ptr<FakeDialogsState> dialogsState = std::make_shared<FakeDialogsState>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<game::MissClickSettings> missClickSettings = std::make_shared<game::MissClickSettings>();
};

// The value under `key` as T: a test failure (and T{}) when the key is absent; std::bad_variant_access
// when it holds another type, which a test should hear about as loudly.
template <typename T>
T Param(const game::AnalyticParameters& parameters, const char* key) {
  const game::AnalyticValue* value = parameters.Find(key);
  if (!value) {
    ADD_FAILURE() << "no parameter " << key;
    return T{};
  }
  return std::get<T>(*value);
}

}  // namespace testing_support
