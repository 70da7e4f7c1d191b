// The single keys: what each reads as when absent, how each is written, the FastData slots, and a
// stored text that cannot be read during start-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/app/log.h"
#include "tests/game/core/storage/storage_world.h"

namespace game::testing_storage {
namespace {

using platform::LogLevel;

// One row of the table. The two functions hide the type of the value, so truth values, numbers and
// timestamps go through the same test body as text.
struct KeyCase {
  const char* key;
  std::function<std::string(GameFastData&)> read;
  std::function<void(GameFastData&)> write;
  std::string absent;   // what the get gives over an empty store
  std::string written;  // the stored text after the write
  // Kept apart from the written text because a getter may change the stored value: "7" under
  // player_gradient reads back as 1.
  std::string readBack;
};

std::string B(bool v) { return v ? "true" : "false"; }
// std::to_string prints six decimals, so zero is "0.000000"; the expected values in the table go
// through F as well to match.
std::string F(float v) { return std::to_string(v); }

class SingleKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SingleKey, ReadsItsDefaultWithoutWritingAndWritesItsOwnText) {
  const KeyCase& c = GetParam();
  StorageWorld world;
  // The world is not started, so the counters below hold only what this object's getters and
  // setters do.
  auto fast = world.MakeFastData();
  EXPECT_EQ(c.read(*fast), c.absent);
  // A plain getter leaves an absent key absent, unlike the slots tested further down, which store
  // their default on the first read.
  EXPECT_EQ(world.store->WriteCount(), 0);

  c.write(*fast);
  EXPECT_EQ(world.store->GetString(c.key), c.written);
  EXPECT_EQ(world.store->SaveCount(), 1);  // every set flushes
  EXPECT_EQ(c.read(*fast), c.readBack);
}

// Test names come from the key, so a key may appear only once here and may hold only letters,
// digits and underscores. The first timestamp is stored with eight significant digits, as
// 1723456800; floats of that size are 128 apart, so it reads back as the nearest one, 1723456768,
// the value that was set.
INSTANTIATE_TEST_SUITE_P(
    EveryKey, SingleKey,
    ::testing::Values(
        KeyCase{"is_first_launch", [](GameFastData& f) { return B(f.IsFirstLaunch()); },
                [](GameFastData& f) { f.SetIsFirstLaunch(false); }, "true", "false", "false"},
        KeyCase{"first_launch_timestamp", [](GameFastData& f) { return F(f.FirstLaunchTimeStamp()); },
                [](GameFastData& f) { f.SetFirstLaunchTimeStamp(1723456768.0f); }, F(0), "1.7234568e+09",
                F(1723456768.0f)},
        KeyCase{"is_gdpr_applied", [](GameFastData& f) { return B(f.IsGDPRApplied()); },
                [](GameFastData& f) { f.SetIsGDPRApplied(true); }, "false", "true", "true"},
        KeyCase{"is_no_ads", [](GameFastData& f) { return B(f.IsNoAds()); },
                [](GameFastData& f) { f.SetIsNoAds(true); }, "false", "true", "true"},
        KeyCase{"is_rate_game", [](GameFastData& f) { return B(f.IsGameRated()); },
                [](GameFastData& f) { f.SetIsGameRated(true); }, "false", "true", "true"},
        KeyCase{"show_rate_us_timestamp", [](GameFastData& f) { return F(f.RateUsTimeStamp()); },
                [](GameFastData& f) { f.SetRateUsTimeStamp(86400.0f); }, F(0), "86400.0", F(86400)},
        KeyCase{"rate_us_show_count", [](GameFastData& f) { return std::to_string(f.RateUsShowCount()); },
                [](GameFastData& f) { f.SetRateUsShowCount(6); }, "0", "6", "6"},
        KeyCase{"playtime", [](GameFastData& f) { return std::to_string(f.PlayTime()); },
                [](GameFastData& f) { f.SetPlayTime(3600); }, "0", "3600", "3600"},
        KeyCase{"level_completed_count", [](GameFastData& f) { return std::to_string(f.LevelCompletedCount()); },
                [](GameFastData& f) { f.SetLevelCompletedCount(12); }, "0", "12", "12"},
        KeyCase{"player_gradient", [](GameFastData& f) { return std::to_string(f.GradientLevelNumber()); },
                [](GameFastData& f) { f.SetGradientLevelNumber(7); }, "0", "7", "1"},  // 7 % 3 gradients
        KeyCase{"item_gradient", [](GameFastData& f) { return std::to_string(f.GradientItemNumber()); },
                [](GameFastData& f) { f.SetGradientItemNumber(7); }, "0", "7", "7"},  // no item gradients
        KeyCase{"is_tutorial_completed", [](GameFastData& f) { return B(f.IsTutorialCompleted()); },
                [](GameFastData& f) { f.SetIsTutorialCompleted(true); }, "false", "true", "true"},
        KeyCase{"sessions_count", [](GameFastData& f) { return std::to_string(f.SessionsCount()); },
                [](GameFastData& f) { f.SetSessionsCount(f.SessionsCount() + 1); }, "0", "1", "1"}),
    [](const auto& info) { return std::string(info.param.key); });

TEST(SingleKeys, TimeStampsReadAsTheNearestIntegerWithHalvesToEven) {
  // The getters return floats but round to a whole number first, so the fraction is lost. 1.5 and
  // 2.5 both give 2, the even neighbour; rounding halves up would give 3 for the second.
  StorageWorld world({{"first_launch_timestamp", "1.5"}, {"show_rate_us_timestamp", "2.5"}});
  auto fast = world.MakeFastData();
  EXPECT_EQ(fast->FirstLaunchTimeStamp(), 2.0f);
  EXPECT_EQ(fast->RateUsTimeStamp(), 2.0f);
}

TEST(SingleKeys, GradientNumbersKeepTheStoredSign) {
  StorageWorld world({{"player_gradient", "-7"}});
  // The C++ remainder takes the sign of the dividend: -7 % 3 is -1, not 2. Code that uses this
  // number as an index has to allow for negative values.
  EXPECT_EQ(world.MakeFastData()->GradientLevelNumber(), -1);
  // With an empty list there is nothing to divide by, so the stored number comes back unchanged.
  world.gradients->levelGradients.clear();
  EXPECT_EQ(world.MakeFastData()->GradientLevelNumber(), -7);
}

TEST(SingleKeys, TheLevelSlotWritesItsDefaultOnceAndRaisesOnce) {
  StorageWorld world;
  auto fast = world.MakeFastData();
  int raised = 0;
  auto c = fast->LevelNumber()->OnChanged.Subscribe([&] { ++raised; });

  // The first read of an absent slot is also a write: it stores the default, flushes once and
  // raises OnChanged once.
  EXPECT_EQ(fast->LevelNumber()->GetData(), 1);
  EXPECT_EQ(world.store->GetString("player_level"), "1");
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(world.store->SaveCount(), 1);

  // The key now exists, so this read neither writes nor raises.
  EXPECT_EQ(fast->LevelNumber()->Value(), 1);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(world.store->WriteCount(), 1);

  fast->LevelNumber()->SetValue(1);  // the same value still writes, flushes and raises
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(world.store->WriteCount(), 2);
  EXPECT_EQ(world.store->SaveCount(), 2);

  // Two slots over one key see each other's writes: nothing is cached.
  storage::FastData<int32_t> other(world.store, "player_level", 1);
  other.SetData(4);
  EXPECT_EQ(fast->LevelNumber()->GetData(), 4);
}

TEST(SingleKeys, AnAbsentCloseRecordIsWrittenAsZerosAndReadBackWithItsKinds) {
  StorageWorld world;
  auto fast = world.MakeFastData();
  // Reading the absent record stores it, which is why the text can be checked right after.
  const storage::CloseData absent = fast->CloseParams()->GetData();
  EXPECT_EQ(absent.appCloseTimestampUTC, 0);
  EXPECT_FALSE(absent.IsPromptValid());
  // Pins the whole stored text: member order, two-space indent, null for an unset name and unset
  // parameters, and the computed IsPromptValid among the plain members. Renaming or moving a
  // member breaks this check.
  EXPECT_EQ(world.store->GetString("close_params"),
            "{\n  \"appCloseTimestampUTC\": 0,\n  \"appCloseTimestampLocal\": 0,\n  \"isInterruptGameProcess\": false,\n"
            "  \"promptLevelFinishName\": null,\n  \"promptLevelFinish\": null,\n  \"IsPromptValid\": false,\n"
            "  \"isInterruptCharged\": false\n}");

  storage::CloseData close;
  close.appCloseTimestampUTC = 1723456789;
  close.appCloseTimestampLocal = 1723467589;
  close.isInterruptGameProcess = true;
  close.promptLevelFinishName = "level_finish";
  // The parameters mix four kinds of value, so the read below can show which kind each one comes
  // back as.
  close.promptLevelFinish = storage::PromptParameters{{"level", int32_t{3}}, {"progress", 42.5f},
                                                      {"result", std::string("lose")}, {"first", true}};
  fast->CloseParams()->SetData(close);
  EXPECT_NE(world.store->GetString("close_params").find("\"IsPromptValid\": true"), std::string::npos);

  const storage::CloseData back = fast->CloseParams()->GetData();
  EXPECT_EQ(back.appCloseTimestampUTC, 1723456789);
  EXPECT_TRUE(back.isInterruptGameProcess);
  EXPECT_FALSE(back.isInterruptCharged);
  // Fatal on purpose, since the next line dereferences the optional.
  ASSERT_TRUE(back.promptLevelFinish.has_value());
  const auto& prompt = *back.promptLevelFinish;
  // std::get throws when the variant holds another kind, so these lines check the kind as well as
  // the value. JSON text carries no width: the int32 3 returns as int64 and the float 42.5 as
  // double, which holds it exactly.
  EXPECT_EQ(std::get<int64_t>(prompt.at("level")), 3);  // an integer stays an integer
  EXPECT_EQ(std::get<double>(prompt.at("progress")), 42.5);
  EXPECT_EQ(std::get<std::string>(prompt.at("result")), "lose");
  EXPECT_TRUE(std::get<bool>(prompt.at("first")));
  EXPECT_EQ(prompt.begin()->first, "level");  // order kept
  EXPECT_TRUE(back.IsPromptValid());

  // The parameters are still set, so the name alone makes the prompt invalid here.
  close.promptLevelFinishName = "  ";
  EXPECT_FALSE(close.IsPromptValid());  // a blank name is no prompt
}

TEST(SingleKeys, TheABTestRecordIsNullUntilGroupsAreSet) {
  StorageWorld world;
  auto fast = world.MakeFastData();
  // As with the close record, this first read stores the default. It is written as null, which
  // keeps "no groups set" apart from an empty set of groups.
  EXPECT_FALSE(fast->ABTestsParams()->GetData().ABTests().has_value());
  EXPECT_EQ(world.store->GetString("ab_tests_params"), "{\n  \"ABTests\": null\n}");
  fast->ABTestsParams()->SetData(storage::ABTestsData(storage::ABTestGroups{{"FB:group", "B"}}));
  EXPECT_EQ(world.store->GetString("ab_tests_params"), "{\n  \"ABTests\": {\n    \"FB:group\": \"B\"\n  }\n}");
  EXPECT_EQ(fast->ABTestsParams()->GetData().ABTests()->at("FB:group"), "B");
}

// One stored text that cannot be read, with the getter that meets it and the default it must give,
// as text.
struct BadKeyCase {
  const char* key;
  const char* text;
  std::function<std::string(GameFastData&)> read;
  const char* result;
};

class UnreadableSingleKey : public ::testing::TestWithParam<BadKeyCase> {};

TEST_P(UnreadableSingleKey, ReadsAsTheDefaultWithAnErrorLineAndIsNotRewritten) {
  const BadKeyCase& c = GetParam();
  StorageWorld world({{c.key, c.text}});
  auto fast = world.MakeFastData();
  platform::LogCapture log;
  EXPECT_EQ(c.read(*fast), c.result);
  // Only the prefix with the key is pinned; the reason after the colon may change freely.
  EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("[StorageSystem] Cannot read ") + c.key + ": "))
      << ::testing::PrintToString(log.Texts(LogLevel::Error));
  // For the two kinds of slot an absent key would be filled with the default here. An unreadable
  // text is left as it is, so it stays in the store until the next set.
  EXPECT_EQ(world.store->WriteCount(), 0);
  EXPECT_EQ(world.store->GetString(c.key), c.text);
}

// Keys repeat in this table, so the tests keep their numbered names; naming them by key would give
// duplicates, which GoogleTest refuses. The rows mix texts that are not JSON, such as "tru", with
// valid JSON that does not fit the type, such as 3000000000, which is above the int32 limit of
// 2147483647.
INSTANTIATE_TEST_SUITE_P(
    StartUpKeys, UnreadableSingleKey,
    ::testing::Values(
        BadKeyCase{"sessions_count", "abc", [](GameFastData& f) { return std::to_string(f.SessionsCount()); }, "0"},
        BadKeyCase{"sessions_count", "\"many\"", [](GameFastData& f) { return std::to_string(f.SessionsCount()); },
                   "0"},
        BadKeyCase{"sessions_count", "3000000000", [](GameFastData& f) { return std::to_string(f.SessionsCount()); },
                   "0"},
        BadKeyCase{"is_first_launch", "{\"x\": 1}", [](GameFastData& f) { return B(f.IsFirstLaunch()); }, "true"},
        BadKeyCase{"is_first_launch", "tru", [](GameFastData& f) { return B(f.IsFirstLaunch()); }, "true"},
        BadKeyCase{"player_level", "{", [](GameFastData& f) { return std::to_string(f.LevelNumber()->GetData()); },
                   "1"},
        BadKeyCase{"player_level", "\"x\"", [](GameFastData& f) { return std::to_string(f.LevelNumber()->GetData()); },
                   "1"},
        BadKeyCase{"close_params", "{\"appCloseTimestampUTC\": \"noon\"}",
                   [](GameFastData& f) { return std::to_string(f.CloseParams()->GetData().appCloseTimestampUTC); }, "0"},
        BadKeyCase{"close_params", "[{",
                   [](GameFastData& f) { return std::to_string(f.CloseParams()->GetData().appCloseTimestampUTC); }, "0"},
        BadKeyCase{"ab_tests_params", "{\"ABTests\": [1]}",
                   [](GameFastData& f) { return B(f.ABTestsParams()->GetData().ABTests().has_value()); }, "false"}));

TEST(SingleKeys, TheNextSetReplacesAnUnreadableText) {
  StorageWorld world({{"player_level", "{"}});
  auto fast = world.MakeFastData();
  platform::LogCapture log;
  EXPECT_EQ(fast->LevelNumber()->GetData(), 1);
  fast->LevelNumber()->SetData(2);
  EXPECT_EQ(fast->LevelNumber()->GetData(), 2);
  // The first read logs the one line. After the set the text is valid, so the second read adds
  // none.
  EXPECT_EQ(log.Count("Cannot read"), 1u);
}

TEST(SingleKeys, TheFrameworkSlotItselfLetsTheErrorReachTheCaller) {
  StorageWorld world({{"player_level", "\"x\""}});
  // This slot is built directly on the store. The same text read through GameFastData gives 1 and
  // an error line, so the handling of the error belongs to GameFastData and not to the slot.
  storage::FastData<int32_t> slot(world.store, "player_level", 1);
  EXPECT_THROW(slot.GetData(), platform::FormatException);
}

TEST(SingleKeys, AnArrayWhereANumberBelongsGivesTheDefaultWithTheTwoLines) {
  // An array is valid JSON of an unrelated kind. The cast absorbs that itself and returns the
  // default, so no exception is left for GameFastData to report as "Cannot read".
  StorageWorld world({{"playtime", "[1, 2]"}});
  platform::LogCapture log;
  EXPECT_EQ(world.MakeFastData()->PlayTime(), 0);
  // One "First" and one "Second" line, both containing this word.
  EXPECT_EQ(log.Count("InvalidCastException"), 2u);
  EXPECT_FALSE(log.Contains("Cannot read"));
}

}  // namespace
}  // namespace game::testing_storage
