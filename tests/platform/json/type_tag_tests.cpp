/*
 * Pins how a "$type" member is put on a JSON object and taken off again. Inputs go through
 * ParseText and most results are compared as DumpCompact text, so member order is checked along
 * with content. A value that is not an object comes back unchanged from WithoutType but makes
 * WithType throw ArgumentException.
 */
#include "platform/json/type_tag.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "platform/json/json_text.h"

namespace platform::json {
namespace {

constexpr const char* kLifes = "Game.Systems.StorageSystem.LifesData, Hideaway";

TEST(TypeTag, WithTypePutsTheTagFirstAndKeepsTheOtherMembersInOrder) {
  const Json record = ParseText(R"({"remainingTime": 0.0, "LivesCount": 5, "nested": {"a": 1}})", "src");
  const Json tagged = WithType(record, kLifes);

  EXPECT_EQ(DumpCompact(tagged),
            R"({"$type":"Game.Systems.StorageSystem.LifesData, Hideaway","remainingTime":0.0,"LivesCount":5,"nested":{"a":1}})");
  EXPECT_EQ(DumpCompact(record), R"({"remainingTime":0.0,"LivesCount":5,"nested":{"a":1}})") << "the input is a copy";
}

TEST(TypeTag, WithTypeReplacesATagWhereverItWasSoThereIsOnlyOneAndItIsFirst) {
  const Json record = ParseText(R"({"StarsCount": 3, "$type": "Old, Hideaway"})", "src");
  // The inner call meets the old tag behind StarsCount, the outer one meets a tag already in
  // front. Both cases must end with a single leading tag, so tagging twice gives the same text as
  // tagging once.
  const Json tagged = WithType(WithType(record, "Game.Systems.StorageSystem.StarsData, Hideaway"),
                               "Game.Systems.StorageSystem.StarsData, Hideaway");
  EXPECT_EQ(DumpCompact(tagged), R"({"$type":"Game.Systems.StorageSystem.StarsData, Hideaway","StarsCount":3})");
}

TEST(TypeTag, WithoutTypeRemovesOnlyTheTopLevelTag) {
  // The removal must not recurse: the tag of "inner" belongs to the nested object and has to
  // survive.
  const Json tagged = ParseText(R"({"$type": "T", "a": 1, "inner": {"$type": "kept", "b": 2}})", "src");
  EXPECT_EQ(DumpCompact(WithoutType(tagged)), R"({"a":1,"inner":{"$type":"kept","b":2}})");
  EXPECT_EQ(WithoutType(Json::array({1, 2})), Json::array({1, 2}));
  EXPECT_EQ(WithoutType(Json()), Json());
}

TEST(TypeTag, TaggingAValueThatIsNotAnObjectIsAMistake) {
  for (const Json& value : {Json(), Json(5), Json::array({1}), Json("text")}) {
    SCOPED_TRACE(DumpCompact(value));
    EXPECT_THROW(WithType(value, kLifes), platform::ArgumentException);
  }
}

}  // namespace
}  // namespace platform::json
