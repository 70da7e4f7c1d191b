// The saved count records tell on every set of their count, and only then.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/core/storage/records/bonus_data.h"
#include "game/core/storage/records/booster_data.h"
#include "game/core/storage/records/lifes_data.h"
#include "game/core/storage/records/player_statistics_data.h"
#include "game/core/storage/records/stars_data.h"

namespace game::storage {
namespace {

// Runs one notification check over several saved count records. Each case builds a fresh record,
// sets its count through a common IObservable reference and, where it has something to change,
// touches a field that must stay silent, while a subscriber counts the calls. Two plain tests
// follow, for the empty state of a booster and for the daily reset of the player statistics.
struct CountRecord {
  const char* name;
  std::function<std::shared_ptr<IObservable>()> make;
  std::function<void(IObservable&, int32_t)> setCount;
  std::function<void(IObservable&)> touchOtherFields;
};

class CountRecords : public ::testing::TestWithParam<CountRecord> {};

// Setting 3 twice must raise twice, so a setter that skips equal values would fail here. The
// counter must then still read 2 after the other fields change.
TEST_P(CountRecords, EverySetOfTheCountRaisesOnChangedAlsoWithTheSameValueAndNothingElseDoes) {
  const CountRecord& c = GetParam();
  auto record = c.make();
  int raised = 0;
  auto connection = record->OnChanged.Subscribe([&] { ++raised; });
  c.setCount(*record, 3);
  c.setCount(*record, 3);
  EXPECT_EQ(raised, 2);
  c.touchOtherFields(*record);
  EXPECT_EQ(raised, 2);
}

// The cast is to a reference, so a case that names the wrong record type throws std::bad_cast
// instead of yielding a null pointer.
template <typename R>
R& As(IObservable& o) {
  return dynamic_cast<R&>(o);
}

// The three booster records are driven through their shared base BoosterData, so one setter is
// checked on each concrete type. StarsData passes an empty function for the other fields, which
// leaves its last check trivially true.
INSTANTIATE_TEST_SUITE_P(
    Records, CountRecords,
    ::testing::Values(
        CountRecord{"LifesData", [] { return std::make_shared<LifesData>(); },
                    [](IObservable& o, int32_t v) { As<LifesData>(o).SetLivesCount(v); },
                    [](IObservable& o) { As<LifesData>(o).remainingTime = 9.0f; }},
        CountRecord{"StarsData", [] { return std::make_shared<StarsData>(); },
                    [](IObservable& o, int32_t v) { As<StarsData>(o).SetStarsCount(v); }, [](IObservable&) {}},
        CountRecord{"HelpFindBoosterData", [] { return std::make_shared<HelpFindBoosterData>(); },
                    [](IObservable& o, int32_t v) { As<BoosterData>(o).SetItemsCount(v); },
                    [](IObservable& o) { As<BoosterData>(o).useCount = 4; }},
        CountRecord{"AddTimeBoosterData", [] { return std::make_shared<AddTimeBoosterData>(); },
                    [](IObservable& o, int32_t v) { As<BoosterData>(o).SetItemsCount(v); },
                    [](IObservable& o) { As<BoosterData>(o).useCount = 4; }},
        CountRecord{"ProjectorBoosterData", [] { return std::make_shared<ProjectorBoosterData>(); },
                    [](IObservable& o, int32_t v) { As<BoosterData>(o).SetItemsCount(v); },
                    [](IObservable& o) { As<BoosterData>(o).useCount = 4; }},
        CountRecord{"InfinityLivesBonusData", [] { return std::make_shared<InfinityLivesBonusData>(); },
                    [](IObservable& o, int32_t v) { As<BonusData>(o).SetItemsCount(v); },
                    [](IObservable& o) {
                      // The remaining time is reached through the concrete type, the use count
                      // through the BonusData base; neither write may raise.
                      As<InfinityLivesBonusData>(o).remainingTime = 300.0f;
                      As<BonusData>(o).useCount = 1;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Records, IsEmptyFollowsTheBoosterCount) {
  HelpFindBoosterData booster(0, 0);
  EXPECT_TRUE(booster.IsEmpty());
  booster.SetItemsCount(1);
  EXPECT_FALSE(booster.IsEmpty());
}

// The lifetime count and the day count of rewarded lives start at different values, 5 and 2, so
// mixing them up in the reset would show.
TEST(Records, TheDailyResetClearsOnlyTheDayCounters) {
  PlayerStatisticsData stats;
  stats.ADSRewardedLives = 5;
  stats.ADSRewardedLivesInDay = 2;
  stats.ADSRewardedAddTimeInDay = 1;
  stats.ADSRewardedAddTimeBoostersInDay = 1;
  stats.ADSRewardedHelpFindBoostersInDay = 1;
  stats.ADSRewardedProjectorBoostersInDay = 1;
  stats.ResetDayStatistics();
  EXPECT_EQ(stats.ADSRewardedLives, 5);
  // Before the reset these five counters add up to 6, as each was given a value above zero.
  EXPECT_EQ(stats.ADSRewardedLivesInDay + stats.ADSRewardedAddTimeInDay + stats.ADSRewardedAddTimeBoostersInDay +
                stats.ADSRewardedHelpFindBoostersInDay + stats.ADSRewardedProjectorBoostersInDay,
            0);
  EXPECT_EQ(stats.ADSRewardedWhale(), 0);
}

}  // namespace
}  // namespace game::storage
