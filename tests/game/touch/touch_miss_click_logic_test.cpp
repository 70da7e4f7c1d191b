// The miss-click rules: the cooldown, quick misses, the block trigger and the manual miss.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/level/touch/touch_miss_click_logic.h"
#include "platform/app/time.h"

namespace game {
namespace {

using ::testing::ElementsAreArray;

// Feeds TouchMissClickLogic timed misses and compares the events and counters it produces with the
// expected ones. Engine time is a global that the tests set before a tap, so the gaps between taps
// are exact and no frames run. A manual tap goes to MissClickManual, which skips the cooldown; the
// others go to MissClick.
struct Tap {
  double time;
  bool manual = false;
};

struct MissCase {
  const char* name;
  std::vector<Tap> taps;
  // Per tap: "miss" (OnMissClicked), "block" (OnBlocked) or "-" (swallowed).
  std::vector<std::string> outcomes;
  // Includes the miss that blocks, so three misses and a block give 4. Swallowed taps go to
  // blockClickCount instead.
  int missClicksCount;
  int blockClickCount;
};

class TouchMissClickLogicTest : public ::testing::Test {
 protected:
  // Engine time outlives the test, so it goes back to 0 for the next one.
  ~TouchMissClickLogicTest() override { platform::app::Time::Mutable().time = 0.0; }
};

TEST_F(TouchMissClickLogicTest, MissesFollowTheCooldownQuickAndBlockRules) {
  // With the default settings a miss is swallowed within 0.25 s of the last processed one and is
  // quick within 0.5 s of it. The misses at 10.3, 10.6 and 10.9 are quick ones number 1, 2 and 3,
  // and the third blocks. After the block, 11.2 opens a new run just as 10.0 did, so the next
  // block falls at 12.1 and not at 11.8. In the reset row, 11.5 comes 0.9 s after 10.6 and leaves
  // only two quick misses after it.
  const MissCase cases[] = {
      {"four quick misses: three misses, then a block",
       {{10.0}, {10.3}, {10.6}, {10.9}}, {"miss", "miss", "miss", "block"}, 4, 0},
      {"the quick count starts again after a block",
       {{10.0}, {10.3}, {10.6}, {10.9}, {11.2}, {11.5}, {11.8}, {12.1}},
       {"miss", "miss", "miss", "block", "miss", "miss", "miss", "block"}, 8, 0},
      {"a miss 0.2 s after a counted one is swallowed",
       {{10.0}, {10.2}}, {"miss", "-"}, 1, 1},
      {"the cooldown runs from the last processed miss, swallowed ones aside",
       {{10.0}, {10.2}, {10.26}}, {"miss", "-", "miss"}, 2, 1},
      {"slow misses never block",
       {{10.0}, {11.0}, {12.0}, {13.0}, {14.0}}, {"miss", "miss", "miss", "miss", "miss"}, 5, 0},
      {"a slow miss resets the quick count",
       {{10.0}, {10.3}, {10.6}, {11.5}, {11.8}, {12.1}}, {"miss", "miss", "miss", "miss", "miss", "miss"}, 6, 0},
      {"the first miss right after the start is swallowed by the cooldown", {{0.1}}, {"-"}, 0, 1},
      {"a manual miss counts 0.1 s after another", {{10.0}, {10.1, true}}, {"miss", "miss"}, 2, 0},
      {"a manual miss is the last counted one for the quick rule",
       {{10.0, true}, {10.3}, {10.6}, {10.9}}, {"miss", "miss", "miss", "block"}, 4, 0},
  };
  for (const MissCase& c : cases) {
    SCOPED_TRACE(c.name);
    TouchMissClickLogic logic(std::make_shared<MissClickSettings>());
    std::vector<std::string> outcomes;
    std::string last;
    auto missed = logic.OnMissClicked.Subscribe([&](platform::Vector3) { last = "miss"; });
    auto blocked = logic.OnBlocked.Subscribe([&] { last = "block"; });
    for (const Tap& tap : c.taps) {
      platform::app::Time::Mutable().time = tap.time;
      // Cleared before each tap, so a tap that raises no event is recorded as swallowed.
      last = "-";
      if (tap.manual) {
        logic.MissClickManual({1, 2, 0});
      } else {
        logic.MissClick({1, 2, 0});
      }
      outcomes.push_back(last);
    }
    EXPECT_THAT(outcomes, ElementsAreArray(c.outcomes));
    EXPECT_EQ(logic.MissClicksCount(), c.missClicksCount);
    EXPECT_EQ(logic.BlockClickCount(), c.blockClickCount);
  }
}

TEST_F(TouchMissClickLogicTest, MissCarriesItsPoint) {
  TouchMissClickLogic logic(std::make_shared<MissClickSettings>());
  platform::Vector3 at;
  auto missed = logic.OnMissClicked.Subscribe([&](platform::Vector3 point) { at = point; });
  platform::app::Time::Mutable().time = 5.0;
  logic.MissClick({3, -4, -10});
  EXPECT_EQ(at, (platform::Vector3{3, -4, -10}));
}

TEST_F(TouchMissClickLogicTest, SettingsChangeTheRules) {
  auto settings = std::make_shared<MissClickSettings>();
  settings->LastClick = 3;  // the second quick miss blocks
  // Without this the taps 0.1 s apart would be swallowed.
  settings->CooldownMissClick = 0.0f;
  TouchMissClickLogic logic(settings);
  int blocks = 0;
  auto blocked = logic.OnBlocked.Subscribe([&] { ++blocks; });
  for (double t : {10.0, 10.1, 10.2}) {
    platform::app::Time::Mutable().time = t;
    logic.MissClick({});
  }
  EXPECT_EQ(blocks, 1);
  EXPECT_EQ(logic.MissClicksCount(), 3);
}

TEST_F(TouchMissClickLogicTest, MissingSettingsAreAProgrammingError) {
  EXPECT_THROW(TouchMissClickLogic(nullptr), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game
