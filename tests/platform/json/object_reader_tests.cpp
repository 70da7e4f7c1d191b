/*
 * Checks typed reading of JSON objects through ObjectReader. Members are fetched by name with a
 * default, nested objects are opened as further readers, and Finish then throws if a member was
 * never read. Reads made through nested readers count towards the top one, so a single Finish
 * there covers the whole tree and has to come after the reading is done. Errors are JsonErrors
 * that give the source, the path of the value and the reason. The table tests wrap each value as
 * member "v" and run a lambda on it.
 */
#include "platform/json/object_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/json/json_text.h"

namespace platform::json {
namespace {

constexpr const char* kSource = "content/settings/gameplay.json";

// Parser and reader get the same source name, so a message from either begins alike.
ObjectReader Reader(std::string_view text) { return ObjectReader(ParseText(text, kSource), kSource); }

// Runs `read` and returns the JsonError message, or "(no error)".
std::string ErrorOf(const std::function<void()>& read) {
  // Exceptions other than JsonError pass through and fail the test.
  try {
    read();
  } catch (const JsonError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ObjectReader, PresentMembersAreReadAndAbsentOnesTakeTheDefault) {
  ObjectReader r = Reader(R"({
    "RedZoneTime": 45, "useItemGradient": true, "big": 5000000000, "scale": 0.25, "ratio": 2,
    "name": "level_3", "allLevels": ["levels/regular/01_meadow_cat", "levels/regular/02_burrow_rabbit"],
    "goals": [["blueberry_1", "currant_1"], ["apple_1"]], "free": {"any": [1, "x"]}})");

  // 5000000000 needs more than 32 bits, hence int64_t. "ratio" is written as an integer and is
  // still accepted as a double. 0.25 is exact in binary, so the float can be compared with ==.
  EXPECT_EQ(r.Get<int>("RedZoneTime", 30), 45);
  EXPECT_EQ(r.Get<bool>("useItemGradient", false), true);
  EXPECT_EQ(r.Get<int64_t>("big", 0), 5000000000);
  EXPECT_EQ(r.Get<float>("scale", 1.0f), 0.25f);
  EXPECT_EQ(r.Get<double>("ratio", 1.0), 2.0);
  EXPECT_EQ(r.Get<std::string>("name", ""), "level_3");
  EXPECT_EQ(r.Get<std::vector<std::string>>("allLevels", {}),
            (std::vector<std::string>{"levels/regular/01_meadow_cat", "levels/regular/02_burrow_rabbit"}));
  EXPECT_EQ(r.Get<std::vector<std::vector<std::string>>>("goals", {}),
            (std::vector<std::vector<std::string>>{{"blueberry_1", "currant_1"}, {"apple_1"}}));
  // Taking a member as raw Json counts as reading everything inside it, or Finish below would
  // fail.
  EXPECT_EQ(r.Get<Json>("free", Json()), ParseText(R"({"any": [1, "x"]})", "t"));

  // These names are absent from the text. Asking for them gives the default and leaves nothing for
  // Finish to report.
  EXPECT_EQ(r.Get<int>("FailAddTimeRewarded", 60), 60);
  EXPECT_EQ(r.Get<std::string>("missing", "fallback"), "fallback");
  EXPECT_EQ(r.Get<std::vector<int>>("missing_list", {1, 2}), (std::vector<int>{1, 2}));
  EXPECT_NO_THROW(r.Finish());
}

TEST(ObjectReader, AMemberOfTheWrongKindFailsWithItsPathEvenWhenADefaultExists) {
  // A default covers absence only: null is a present value of the wrong kind. Nothing is converted
  // between kinds either, so 1 is no boolean and "30" no integer. A bad array element is reported
  // with its index, as in /v/1/1 for the 7 in the nested lists. Array checks its elements when it
  // is opened: [{}, 3] fails before any element is read.
  const struct {
    const char* value;
    std::function<void(ObjectReader&)> read;
    const char* message;
  } cases[] = {
      {R"("30")", [](ObjectReader& r) { r.Get<int>("v", 30); }, "/v: expected an integer, got string"},
      {"1.5", [](ObjectReader& r) { r.Get<int>("v", 0); }, "/v: expected an integer, got number"},
      {"true", [](ObjectReader& r) { r.Get<int64_t>("v", 0); }, "/v: expected an integer, got boolean"},
      {"null", [](ObjectReader& r) { r.Get<int>("v", 0); }, "/v: expected an integer, got null"},
      {"1", [](ObjectReader& r) { r.Get<bool>("v", false); }, "/v: expected a boolean, got integer"},
      {R"("1.5")", [](ObjectReader& r) { r.Get<float>("v", 0.0f); }, "/v: expected a number, got string"},
      {"[]", [](ObjectReader& r) { r.Get<double>("v", 0.0); }, "/v: expected a number, got array"},
      {"5", [](ObjectReader& r) { r.Get<std::string>("v", ""); }, "/v: expected a string, got integer"},
      {"{}", [](ObjectReader& r) { r.Get<std::vector<int>>("v", {}); }, "/v: expected an array, got object"},
      {R"([1, 2, "3"])", [](ObjectReader& r) { r.Get<std::vector<int>>("v", {}); },
       "/v/2: expected an integer, got string"},
      {R"([["a"], ["b", 7]])", [](ObjectReader& r) { r.Get<std::vector<std::vector<std::string>>>("v", {}); },
       "/v/1/1: expected a string, got integer"},
      {"[1]", [](ObjectReader& r) { r.Child("v"); }, "/v: expected an object, got array"},
      {"null", [](ObjectReader& r) { r.Child("v"); }, "/v: expected an object, got null"},
      {"{}", [](ObjectReader& r) { r.Array("v"); }, "/v: expected an array, got object"},
      {R"([{}, 3])", [](ObjectReader& r) { r.Array("v"); }, "/v/1: expected an object, got integer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // `value` is spliced in as JSON text, so a string needs its own quotes, as in R"("30")".
    ObjectReader r = Reader(std::string(R"({"v": )") + c.value + "}");
    EXPECT_EQ(ErrorOf([&] { c.read(r); }), std::string(kSource) + ": " + c.message);
  }
}

TEST(ObjectReader, IntegersMustFitTheRequestedType) {
  // The rows sit on both sides of each limit: 2147483647 fits int32 and 2147483648 does not. A
  // number written with a point or exponent passes as an integer if it is whole and in range, so
  // 30.0 reads as 30, while 3e9 is whole but too large. 18446744073709551615 is the largest
  // unsigned 64-bit value and must be refused, not wrapped to -1. 1e39 is beyond float, whose
  // maximum is about 3.4e38, but fits a double.
  const struct {
    const char* value;
    std::function<void(ObjectReader&)> read;
    const char* error;  // empty when the value fits
  } cases[] = {
      {"2147483647", [](ObjectReader& r) { EXPECT_EQ(r.Get<int32_t>("v", 0), 2147483647); }, ""},
      {"-2147483648", [](ObjectReader& r) { EXPECT_EQ(r.Get<int32_t>("v", 0), INT32_MIN); }, ""},
      {"2147483648", [](ObjectReader& r) { r.Get<int32_t>("v", 0); }, "integer 2147483648 is out of range for int32"},
      {"-2147483649", [](ObjectReader& r) { r.Get<int32_t>("v", 0); }, "integer -2147483649 is out of range for int32"},
      {"30.0", [](ObjectReader& r) { EXPECT_EQ(r.Get<int32_t>("v", 0), 30); }, ""},
      {"3e9", [](ObjectReader& r) { r.Get<int32_t>("v", 0); }, "integer 3e+09 is out of range for int32"},
      {"2147483648.0", [](ObjectReader& r) { r.Get<int32_t>("v", 0); }, "integer 2147483648 is out of range for int32"},
      {"9223372036854775807", [](ObjectReader& r) { EXPECT_EQ(r.Get<int64_t>("v", 0), INT64_MAX); }, ""},
      {"-9223372036854775808", [](ObjectReader& r) { EXPECT_EQ(r.Get<int64_t>("v", 0), INT64_MIN); }, ""},
      {"9223372036854775808", [](ObjectReader& r) { r.Get<int64_t>("v", 0); },
       "integer 9223372036854775808 is out of range for int64"},
      {"18446744073709551615", [](ObjectReader& r) { r.Get<int64_t>("v", 0); },
       "integer 18446744073709551615 is out of range for int64"},
      {"1e19", [](ObjectReader& r) { r.Get<int64_t>("v", 0); }, "integer 1e+19 is out of range for int64"},
      {"[1, 3000000000]", [](ObjectReader& r) { r.Get<std::vector<int32_t>>("v", {}); },
       "integer 3000000000 is out of range for int32"},
      {"1e39", [](ObjectReader& r) { r.Get<float>("v", 0.0f); }, "number 1e+39 is out of range for float"},
      {"1e39", [](ObjectReader& r) { EXPECT_EQ(r.Get<double>("v", 0.0), 1e39); }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    ObjectReader r = Reader(std::string(R"({"v": )") + c.value + "}");
    const std::string error = ErrorOf([&] { c.read(r); });
    // Rows that fit check the value inside their lambda; a failed EXPECT_EQ there does not throw,
    // so the error text stays "(no error)".
    if (*c.error == '\0') {
      EXPECT_EQ(error, "(no error)");
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      // Only the start of the path is compared, which leaves room for an element index after /v in
      // the array row.
      EXPECT_EQ(error.rfind(std::string(kSource) + ": /v", 0), 0u) << error;
    }
  }
}

TEST(ObjectReader, FinishNamesEveryMemberNobodyRead) {
  // The second name is misspelt. Without Finish such a member would go unnoticed and its setting
  // would keep the default.
  ObjectReader one = Reader(R"({"RedZoneTime": 30, "RedZoneTme": 31})");
  one.Get<int>("RedZoneTime", 0);
  EXPECT_EQ(ErrorOf([&] { one.Finish(); }), std::string(kSource) + ": /: unknown member 'RedZoneTme'");

  // Several unknown members of one object share a single message.
  ObjectReader two = Reader(R"({"a": 1, "b": 2, "c": 3})");
  two.Get<int>("b", 0);
  EXPECT_EQ(ErrorOf([&] { two.Finish(); }), std::string(kSource) + ": /: unknown members 'a', 'c'");
}

TEST(ObjectReader, FinishAtTheTopCoversEveryChildAndArrayElementWithTheirPaths) {
  const char* text = R"({
    "blockContentSettings": {"delayAfterFirstEntry": 86400, "minLevel": 30, "levelMood": 3},
    "items": [{"id": 1}, {"id": 2, "idd": 3}]})";
  {
    ObjectReader r = Reader(text);
    ObjectReader block = r.Child("blockContentSettings");
    block.Get<int>("delayAfterFirstEntry", 0);
    block.Get<int>("minLevel", 0);
    // The item readers are gone after this loop, but their reads still count: below, "idd" is
    // reported and "id" is not.
    for (ObjectReader item : r.Array("items")) item.Get<int>("id", 0);
    // Finish throws at the first object with an unknown member, so "levelMood" hides "idd" in the
    // array. Once it is ignored, a second Finish gets as far as /items/1. A failed Finish can
    // therefore be repeated.
    EXPECT_EQ(ErrorOf([&] { r.Finish(); }), std::string(kSource) + ": /blockContentSettings: unknown member 'levelMood'");
    block.Ignore("levelMood");
    EXPECT_EQ(ErrorOf([&] { r.Finish(); }), std::string(kSource) + ": /items/1: unknown member 'idd'");
  }
  {
    // The top object itself is checked before its children.
    ObjectReader r = Reader(text);
    // Opening the child marks it as read in the top object, which leaves only "items" unknown
    // there. The child's own three unread members are not mentioned yet.
    r.Child("blockContentSettings");
    EXPECT_EQ(ErrorOf([&] { r.Finish(); }), std::string(kSource) + ": /: unknown member 'items'");
  }
}

// An absent object still gives a usable reader with its proper path, so callers can read defaults
// from it without testing for it first. The absent members are not held against the text by
// Finish.
TEST(ObjectReader, AnAbsentChildIsAnEmptyObjectAndAnAbsentArrayIsEmpty) {
  ObjectReader r = Reader("{}");
  ObjectReader block = r.Child("blockContentSettings");
  EXPECT_EQ(block.Path(), "/blockContentSettings");
  EXPECT_EQ(block.Get<int>("minLevel", 30), 30);
  EXPECT_FALSE(block.Has("minLevel"));
  EXPECT_TRUE(r.Array("items").empty());
  EXPECT_NO_THROW(r.Finish());
}

TEST(ObjectReader, OpeningAChildTwiceSharesWhatWasRead) {
  ObjectReader r = Reader(R"({"gradientSettings": {"useItemGradient": true, "itemColors": ["#FFD84D"]}})");
  // Two separate readers over the same object each read one of its members. If every reader kept
  // its own record, Finish would find one member unread.
  r.Child("gradientSettings").Get<bool>("useItemGradient", false);
  r.Child("gradientSettings").Get<std::vector<platform::Color>>("itemColors", {});
  EXPECT_NO_THROW(r.Finish());
}

TEST(ObjectReader, HasLooksWithoutReadingIgnoreReadsWithoutUsingAndTypeTagsAreNeverUnknown) {
  ObjectReader r = Reader(R"({"$type": "Game.Systems.StorageSystem.StarsData, Hideaway", "levelGoals": [], "x": 1})");
  EXPECT_TRUE(r.Has("x"));
  EXPECT_FALSE(r.Has("y"));
  r.Ignore("levelGoals");
  // Has("x") did not mark "x" as read, while Ignore did so for "levelGoals". "$type" is left out
  // of the complaint though nobody touched it, yet MemberNames still lists it.
  EXPECT_EQ(ErrorOf([&] { r.Finish(); }), std::string(kSource) + ": /: unknown member 'x'");
  EXPECT_EQ(r.MemberNames(), (std::vector<std::string>{"$type", "levelGoals", "x"}));
}

TEST(ObjectReader, RequireFailsForAnAbsentMemberAtTheObjectsPath) {
  ObjectReader r = Reader(R"({"blockContentSettings": {"minLevel": 30}})");
  ObjectReader block = r.Child("blockContentSettings");
  EXPECT_EQ(block.Require<int>("minLevel"), 30);
  // There is no value to point at, so the path is that of the object and the member's name goes
  // into the reason. A value of the wrong kind is reported at its own path instead.
  EXPECT_EQ(ErrorOf([&] { block.Require<int>("levelMod"); }),
            std::string(kSource) + ": /blockContentSettings: missing member 'levelMod'");
}

TEST(ObjectReader, AReaderOverSomethingOtherThanAnObjectFailsAtOnce) {
  EXPECT_EQ(ErrorOf([] { ObjectReader(Json::array({1, 2}), "content/rooms/kitchen.json"); }),
            "content/rooms/kitchen.json: /: expected an object, got array");
  // The third argument is the path the reader starts from, so that a reader over part of a
  // document can report where that part lies.
  EXPECT_EQ(ErrorOf([] { ObjectReader(Json(5), "prefs:data", "/player_lifes"); }),
            "prefs:data: /player_lifes: expected an object, got integer");
}

TEST(ObjectReader, CallerChecksFailWithTheSamePathsAndEscapedMemberNames) {
  ObjectReader r = Reader(R"({"a/b": {"~x": 0}, "estimatedTime": 0})");
  // The value has the right kind, but the caller rejects it. FailAt adds the member's name to the
  // reader's path; Fail, used below, reports the reader's path alone.
  EXPECT_EQ(ErrorOf([&] { r.FailAt("estimatedTime", "must be greater than 0"); }),
            std::string(kSource) + ": /estimatedTime: must be greater than 0");
  ObjectReader odd = r.Child("a/b");
  // JSON Pointer writes "/" as "~1" and "~" as "~0", so member "~x" of "a/b" is found at
  // /a~1b/~0x.
  EXPECT_EQ(ErrorOf([&] { odd.Get<std::string>("~x", ""); }),
            std::string(kSource) + ": /a~1b/~0x: expected a string, got integer");
  EXPECT_EQ(ErrorOf([&] { odd.Fail("bad"); }), std::string(kSource) + ": /a~1b: bad");
}

TEST(ObjectReader, ChildrenKeepTheDocumentAliveAfterTheTopReaderIsGone) {
  std::vector<ObjectReader> items;
  {
    ObjectReader r = Reader(R"({"items": [{"objectName": "frog_01"}, {"objectName": "frog_02"}]})");
    // The parsed document was handed to `r` as a temporary, and `r` ends with this block. The
    // element readers must keep the data alive themselves, or the reads below would touch freed
    // memory.
    items = r.Array("items");
  }
  EXPECT_EQ(items.at(1).Get<std::string>("objectName", ""), "frog_02");
  EXPECT_EQ(items.at(1).Path(), "/items/1");
}

}  // namespace
}  // namespace platform::json
