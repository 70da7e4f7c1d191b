// The reading rules of stored texts, one table: what a text parses to and what CastObject makes of it
// for each kind of slot, including which failures are absorbed with the two log lines and which
// reach the caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/core/storage/close_data.h"
#include "game/core/storage/records/lifes_data.h"
#include "game/core/storage/serialization/cast_extensions.h"
#include "game/core/storage/serialization/json_serializator.h"
#include "game/core/storage/serialization/number_conversions.h"
#include "platform/app/log.h"

namespace game::storage {
namespace {

enum class Target { Int32, Bool, Float, String, Lifes, Close };

const char* TargetName(Target t) {
  switch (t) {
    case Target::Int32: return "int32";
    case Target::Bool: return "bool";
    case Target::Float: return "float";
    case Target::String: return "string";
    case Target::Lifes: return "LifesData";
    case Target::Close: return "CloseData";
  }
  return "?";
}

// Reads the text into the target with a default that no case produces by itself, and describes the
// result; a failure that reaches the caller reads "error".
std::string ReadAs(const std::string& text, Target target) {
  try {
    const StoredValue value = JsonSerializator::DeserializeObjectJson(text);
    switch (target) {
      case Target::Int32:
        return std::to_string(CastExtensions::CastObject<int32_t>(value, -1));
      case Target::Bool:
        return CastExtensions::CastObject<bool>(value, true) ? "true" : "false";
      case Target::Float:
        return SingleText(CastExtensions::CastObject<float>(value, -1.0f));
      case Target::String:
        return "'" + CastExtensions::CastObject<std::string>(value, "default") + "'";
      case Target::Lifes: {
        auto lifes = CastExtensions::CastObject<std::shared_ptr<LifesData>>(value, nullptr);
        if (!lifes) return "null";
        return "lives " + std::to_string(lifes->LivesCount()) + " time " + SingleText(lifes->remainingTime);
      }
      case Target::Close: {
        CloseData fallback;
        fallback.appCloseTimestampUTC = -1;
        CloseData close = CastExtensions::CastObject<CloseData>(value, fallback);
        return "utc " + std::to_string(close.appCloseTimestampUTC) + " valid " + (close.IsPromptValid() ? "1" : "0");
      }
    }
  } catch (const platform::FormatException&) {
    return "error";
  }
  return "?";
}

struct ReadCase {
  const char* stored;
  Target target;
  const char* result;
  bool absorbed;  // the First and the Second line were logged, once each
};

class ReadingRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRules, AStoredTextReadsAsTheRulesSay) {
  const ReadCase& c = GetParam();
  platform::LogCapture log;
  EXPECT_EQ(ReadAs(c.stored, c.target), c.result) << c.stored << " as " << TargetName(c.target);
  EXPECT_EQ(log.Count("[StorageSystem] First InvalidCastException"), c.absorbed ? 1u : 0u);
  EXPECT_EQ(log.Count("[StorageSystem] Second InvalidCastException"), c.absorbed ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadingRules,
    ::testing::Values(
        // Nothing gives the default, silently.
        ReadCase{"", Target::Int32, "-1", false}, ReadCase{"  \n", Target::Int32, "-1", false},
        ReadCase{"null", Target::Int32, "-1", false}, ReadCase{"null", Target::Lifes, "null", false},
        // Integers, and numbers rounded to the nearest with halves to the even neighbour.
        ReadCase{"5", Target::Int32, "5", false}, ReadCase{"-7", Target::Int32, "-7", false},
        ReadCase{"1.5", Target::Int32, "2", false}, ReadCase{"2.5", Target::Int32, "2", false},
        ReadCase{"3.5", Target::Int32, "4", false}, ReadCase{"-2.5", Target::Int32, "-2", false},
        ReadCase{"2.4999", Target::Int32, "2", false}, ReadCase{"1.7234568e+09", Target::Int32, "1723456800", false},
        ReadCase{"2147483647", Target::Int32, "2147483647", false},
        ReadCase{"-2147483648", Target::Int32, "-2147483648", false},
        // Out of range, top level or after conversion, is the caller's error.
        ReadCase{"2147483648", Target::Int32, "error", false}, ReadCase{"-2147483649", Target::Int32, "error", false},
        ReadCase{"99999999999999999999", Target::Int32, "error", false},
        ReadCase{"1e10", Target::Int32, "error", false}, ReadCase{"2147483647.5", Target::Int32, "error", false},
        ReadCase{"2147483648", Target::Bool, "error", false},
        // Texts parse; truth values count as 1 and 0.
        ReadCase{"\"12\"", Target::Int32, "12", false}, ReadCase{"\" +3 \"", Target::Int32, "3", false},
        ReadCase{"\"abc\"", Target::Int32, "error", false}, ReadCase{"\"2.5\"", Target::Int32, "error", false},
        ReadCase{"\"\"", Target::Int32, "error", false}, ReadCase{"true", Target::Int32, "1", false},
        ReadCase{"false", Target::Int32, "0", false},
        // Unrelated kinds: the default, with the two lines.
        ReadCase{"[1,2]", Target::Int32, "-1", true}, ReadCase{"[]", Target::Bool, "true", true},
        ReadCase{"[1]", Target::String, "'default'", true}, ReadCase{"[0.5]", Target::Float, "-1.0", true},
        // An object read as a number or a truth value reaches the caller; so does text that is not JSON.
        ReadCase{"{\"a\":1}", Target::Int32, "error", false}, ReadCase{"{}", Target::Bool, "error", false},
        ReadCase{"not json", Target::Int32, "error", false}, ReadCase{"{\"a\":", Target::Lifes, "error", false},
        ReadCase{"5 6", Target::Int32, "error", false},
        // Truth values: a number is true when not zero; texts "true"/"false" in any case.
        ReadCase{"true", Target::Bool, "true", false}, ReadCase{"false", Target::Bool, "false", false},
        ReadCase{"1", Target::Bool, "true", false}, ReadCase{"0", Target::Bool, "false", false},
        ReadCase{"0.0", Target::Bool, "false", false}, ReadCase{"-0.5", Target::Bool, "true", false},
        ReadCase{"\"True\"", Target::Bool, "true", false}, ReadCase{"\" false \"", Target::Bool, "false", false},
        ReadCase{"\"yes\"", Target::Bool, "error", false},
        // Floats keep their value; texts and truth values convert.
        ReadCase{"1.7234568e+09", Target::Float, "1.7234568e+09", false}, ReadCase{"5", Target::Float, "5.0", false},
        ReadCase{"\"1.5\"", Target::Float, "1.5", false}, ReadCase{"true", Target::Float, "1.0", false},
        ReadCase{"\"NaN\"", Target::Float, "NaN", false}, ReadCase{"\"1,5\"", Target::Float, "error", false},
        // Texts.
        ReadCase{"\"hi\"", Target::String, "'hi'", false}, ReadCase{"5", Target::String, "'5'", false},
        ReadCase{"2.5", Target::String, "'2.5'", false}, ReadCase{"true", Target::String, "'True'", false},
        // Records: by member name, "$type" and unknown members skipped, absent members at their
        // construction values, names matched ignoring case when none matches exactly.
        ReadCase{R"({"$type":"Game.Systems.StorageSystem.LifesData, Hideaway","remainingTime":1.5,"LivesCount":3})",
                 Target::Lifes, "lives 3 time 1.5", false},
        ReadCase{R"({"livescount":4,"REMAININGTIME":"2.5","extra":[1,{"x":null}]})", Target::Lifes,
                 "lives 4 time 2.5", false},
        ReadCase{"{}", Target::Lifes, "lives 0 time 0.0", false},
        ReadCase{R"({"$type":"Something.Else, Other","LivesCount":2})", Target::Lifes, "lives 2 time 0.0", false},
        ReadCase{R"({"LivesCount":2.5})", Target::Lifes, "lives 2 time 0.0", false},
        ReadCase{R"({"LivesCount":"abc"})", Target::Lifes, "error", false},
        ReadCase{R"({"LivesCount":null})", Target::Lifes, "error", false},
        ReadCase{R"({"LivesCount":true})", Target::Lifes, "error", false},
        ReadCase{R"({"LivesCount":3000000000})", Target::Lifes, "error", false},
        ReadCase{R"({"remainingTime":{}})", Target::Lifes, "error", false},
        ReadCase{"5", Target::Lifes, "null", true}, ReadCase{"[1]", Target::Lifes, "null", true},
        ReadCase{"\"lifes\"", Target::Lifes, "null", true}, ReadCase{"true", Target::Lifes, "null", true},
        // A value record: "IsPromptValid" is written from the property and ignored on reading.
        ReadCase{R"({"appCloseTimestampUTC":5,"IsPromptValid":true})", Target::Close, "utc 5 valid 0", false},
        ReadCase{"7", Target::Close, "utc -1 valid 0", true}));

TEST(ReadingRules, TheTwoLinesNameTheTypeTheDefaultTheObjectAndTheError) {
  platform::LogCapture log;
  EXPECT_EQ(CastExtensions::CastObject<int32_t>(JsonSerializator::DeserializeObjectJson("[1,2]"), 7), 7);
  EXPECT_EQ(log.Texts(platform::LogLevel::Error),
            (std::vector<std::string>{
                "[StorageSystem] First InvalidCastException type:int32 default:7 object:json-array cast:Invalid cast "
                "from 'json-array' to 'int32'.",
                "[StorageSystem] Second InvalidCastException type:int32 default:7 object:json-array cast:Unable to cast "
                "object of type 'json-array' to type 'int32'."}));

  log.Clear();
  EXPECT_EQ(CastExtensions::CastObject<std::shared_ptr<LifesData>>(StoredValue(int64_t{5}), nullptr), nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error,
                           "[StorageSystem] First InvalidCastException type:Game.Systems.StorageSystem.LifesData "
                           "default: object:int64 cast:"));
}

TEST(ReadingRules, ATopLevelTokenDecidesTheKindThatNestedValuesDoNot) {
  EXPECT_EQ(StoredTypeName(JsonSerializator::DeserializeObjectJson("3")), "int32");
  EXPECT_EQ(StoredTypeName(JsonSerializator::DeserializeObjectJson("3.0")), "double");
  EXPECT_EQ(StoredTypeName(JsonSerializator::DeserializeObjectJson("3e0")), "double");
  EXPECT_EQ(StoredTypeName(JsonSerializator::DeserializeObjectJson("\"3\"")), "string");
  EXPECT_EQ(StoredTypeName(JsonSerializator::DeserializeObjectJson("{\"a\":3}")), "json-object");
  EXPECT_EQ(StoredTypeName(JsonSerializator::DeserializeObjectJson("[3]")), "json-array");
  // Inside a tree an integer is 64-bit: a member beyond int32 is kept, not an error.
  const StoredValue tree = JsonSerializator::DeserializeObjectJson("{\"a\":3000000000}");
  const auto map = CastExtensions::CastObject<DatabaseMap>(tree, DatabaseMap{});
  ASSERT_NE(map.Find("a"), nullptr);
  EXPECT_EQ(StoredTypeName(*map.Find("a")), "int64");
  EXPECT_EQ(std::get<int64_t>(*map.Find("a")), 3000000000);
}

}  // namespace
}  // namespace game::storage
