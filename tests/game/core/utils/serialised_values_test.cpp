/*
 * Checks small value types that are stored in settings. UEnum keeps an enum value beside its name:
 * the name is refreshed before writing and parsed back after reading, and a name that cannot be
 * parsed logs an error and leaves the value alone. StringInformation is read from a text and an
 * optional flag. CopiedSettingsObject hands out its settings inside std::any, so callers work on
 * their own copy.
 */
#include <gtest/gtest.h>

#include <any>

#include "game/core/utils/copied_settings_object.h"
#include "game/core/utils/string_information.h"
#include "game/core/utils/uenum.h"
#include "platform/app/log.h"
#include "platform/json/json_text.h"
#include "platform/json/object_reader.h"

namespace game {
namespace {

using platform::json::Json;

enum class BoosterType { Hint, Magnet, Compass };

// Inherits the constructors so it can be built straight from an enum value. The reading test uses
// both this type and the plain UEnum, so the JSON support has to work for derived types too.
struct SerializableBoosterType : UEnum<BoosterType> {
  using UEnum<BoosterType>::UEnum;
};

TEST(UEnum, BeforeSerialisingTheNameIsWrittenAndAfterReadingItIsParsed) {
  UEnum<BoosterType> booster(BoosterType::Compass);
  EXPECT_EQ(booster.SerializedName(), "Compass");
  // Assigning the field does not go through the constructor, so OnBeforeSerialize has to bring the
  // stored name up to date.
  booster.type = BoosterType::Magnet;
  booster.OnBeforeSerialize();
  EXPECT_EQ(booster.SerializedName(), "Magnet");
  booster.type = static_cast<BoosterType>(9);
  booster.OnBeforeSerialize();
  EXPECT_EQ(booster.SerializedName(), "9") << "a value without a name is stored by its number";

  struct Case {
    const char* stored;
    BoosterType before;
    BoosterType after;
    bool logged;
  };
  const Case cases[] = {
      {"Hint", BoosterType::Compass, BoosterType::Hint, false},
      {"2", BoosterType::Hint, BoosterType::Compass, false},
      {"hint", BoosterType::Magnet, BoosterType::Magnet, true},  // names are case-sensitive
      {"Rocket", BoosterType::Compass, BoosterType::Compass, true},
      {"", BoosterType::Magnet, BoosterType::Magnet, true},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so an error logged by an earlier case cannot satisfy this one.
    platform::LogCapture log;
    UEnum<BoosterType> read;
    // The earlier value goes in first, because a failed parse has to leave exactly that value in
    // place.
    read.type = c.before;
    read.SetSerializedName(c.stored);
    read.OnAfterDeserialize();
    EXPECT_EQ(read.type, c.after) << c.stored;
    const std::string line = std::string("[UEnum] Requested value '") + c.stored + "' was not found.";
    EXPECT_EQ(log.Contains(platform::LogLevel::Error, line), c.logged) << c.stored;
  }
}

TEST(UEnum, ReadsFromSettingsByNameAndWritesBothMembers) {
  Json doc = platform::json::ParseText(R"({"a": {"type": 0, "_type": "Compass"}, "b": {"type": 1, "_type": "Nope"},
                                             "c": {"_type": "Magnet"}})",
                                       "boosters.json");
  platform::json::ObjectReader reader(doc, "boosters.json");
  platform::LogCapture log;
  // The stored number is 0, Hint, but the name Compass decides. In "b" the name cannot be parsed,
  // so the number 1, Magnet, remains.
  EXPECT_EQ(reader.Get<SerializableBoosterType>("a", {}).type, BoosterType::Compass) << "the name wins over the number";
  EXPECT_EQ(reader.Get<SerializableBoosterType>("b", {}).type, BoosterType::Magnet) << "a bad name keeps the number";
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "'Nope'"));
  // Without a "type" member the name alone is enough.
  EXPECT_EQ(reader.Get<UEnum<BoosterType>>("c", {}).type, BoosterType::Magnet);
  reader.Finish();

  SerializableBoosterType booster(BoosterType::Magnet);
  EXPECT_EQ(booster.ToJson(), Json::parse(R"({"type": 1, "_type": "Magnet"})"));

  // The name must be a JSON string; a number there is an error, not a value to convert, and the
  // error's path leads to the nested member.
  Json bad = Json::parse(R"({"x": {"_type": 3}})");
  platform::json::ObjectReader badReader(bad, "bad.json");
  try {
    badReader.Get<UEnum<BoosterType>>("x", {});
    // Reached only when Get returns normally; without it a missing exception would let the test
    // pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const platform::json::JsonError& e) {
    EXPECT_EQ(e.Path(), "/x/_type");
  }
}

TEST(StringInformation, AnIdByDefaultAndReadFromItsTwoMembers) {
  EXPECT_TRUE(StringInformation{}.isId);
  Json doc = Json::parse(R"({"name": {"text": "item_teapot"}, "shown": {"text": "Teapot", "isId": false},
                             "typo": {"txt": "x"}})");
  platform::json::ObjectReader reader(doc, "items.json");
  // "name" leaves out isId and so gets the default, true.
  EXPECT_EQ(reader.Get<StringInformation>("name", {}), (StringInformation{"item_teapot", true}));
  EXPECT_EQ(reader.Get<StringInformation>("shown", {}), (StringInformation{"Teapot", false}));
  // An unknown member is an error, so a misspelt key cannot quietly yield an empty text.
  EXPECT_THROW(reader.Get<StringInformation>("typo", {}), platform::json::JsonError);
  EXPECT_EQ(ToJson(StringInformation{"Teapot", false}), Json::parse(R"({"text": "Teapot", "isId": false})"));
}

struct PacingConfig {
  int delay = 30;
};

class PacingDefaults : public CopiedSettingsObject {
 public:
  // std::any stores its own copy of the config, so the returned object shares nothing with the
  // member.
  std::any CopiedObject() const override { return config; }
  PacingConfig config;
};

TEST(CopiedSettingsObject, EachCopyIsTheCallersToChange) {
  PacingDefaults defaults;
  // The cast has to name the stored type exactly; std::any_cast throws std::bad_any_cast for
  // another type.
  auto copy = std::any_cast<PacingConfig>(defaults.CopiedObject());
  copy.delay = 5;
  EXPECT_EQ(copy.delay, 5);
  EXPECT_EQ(defaults.config.delay, 30);
  // A second request starts from the untouched 30, not from the 5 written to the first copy.
  EXPECT_EQ(std::any_cast<PacingConfig>(defaults.CopiedObject()).delay, 30);
}

}  // namespace
}  // namespace game
