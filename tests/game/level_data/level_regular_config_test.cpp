// What a regular level's asset name says: the animal, the alternative suffix, the analytics type and
// the level name, for the names the content uses and the awkward ones it might.
#include <gtest/gtest.h>

#include "game/level/data/level_regular_config.h"

namespace game {
namespace {

struct NameCase {
  const char* baseName;
  const char* levelName;  // the `name` field
  const char* animal;
  const char* alt;
  const char* analytic;
  const char* fullName;
};

TEST(LevelRegularConfigNames, TheLastTokenOfTheAssetNameGivesAnimalAlternativeAndLevelName) {
  const NameCase cases[] = {
      {"Forest Cat_night", "level_7", "cat", "_night", "cat", "level_7_cat_night"},
      {"Forest Rabbit_2", "level_2", "rabbit", "_2", "rabbit", "level_2_rabbit_2"},
      {"Forest Fox", "level_9", "fox", "", "cat", "level_9_cat"},
      {"Meadow Cat", "level_1", "cat", "", "cat", "level_1_cat"},
      {"Pond Frog_2", "level_3", "frog", "_2", "frog", "level_3_frog_2"},
      {"Orchard BIRD", "level_4", "bird", "", "bird", "level_4_bird"},
      {"Mouse", "level_5", "mouse", "", "mouse", "level_5_mouse"},
      {"Hillside Sheep_a_b", "level_6", "sheep", "_b", "sheep", "level_6_sheep_b"},
      // A double blank keeps an empty part between, so the last token is still the animal.
      {"Pond  Frog_2", "level_3", "frog", "_2", "frog", "level_3_frog_2"},
      // A trailing blank leaves an empty last token: no animal, so it plays as a cat.
      {"Pond Frog ", "level_3", "", "", "cat", "level_3_cat"},
      // Empty "_" parts count for the animal (a leading "_" empties it) but not for the alternative.
      {"Pond Frog__2", "level_3", "frog", "_2", "frog", "level_3_frog_2"},
      {"Pond Frog_2_", "level_3", "frog", "_2", "frog", "level_3_frog_2"},
      {"Pond _Frog", "level_3", "", "", "cat", "level_3_cat"},
      {"Pond Frog_", "level_3", "frog", "", "frog", "level_3_frog"},
      {"", "", "", "", "cat", "_cat"},
  };
  for (const NameCase& c : cases) {
    LevelRegularConfig config;
    config.BaseName = c.baseName;
    config.name = c.levelName;
    SCOPED_TRACE(std::string("BaseName '") + c.baseName + "'");
    EXPECT_EQ(config.GetLevelTypeName(), c.animal);
    EXPECT_EQ(config.GetAlt(), c.alt);
    EXPECT_EQ(config.GetLevelType_Analytic(), c.analytic);
    EXPECT_EQ(config.LevelName(), c.fullName);
  }
}

TEST(LevelRegularConfigNames, TheBaseLevelNameIsTheNameFieldAlone) {
  LevelRegularConfig config;
  config.BaseName = "Pond Frog_2";
  config.name = "level_3";
  const LevelConfig& base = config;
  EXPECT_EQ(base.LevelName(), "level_3_frog_2");  // the override wins through the base
  EXPECT_EQ(base.LevelConfig::LevelName(), "level_3");
}

TEST(LevelRegularConfigDefaults, ACodeMadeConfigCountsDownFiveMinutesUnmirrored) {
  const LevelRegularConfig config;
  EXPECT_EQ(config.estimatedTime, 300);
  EXPECT_FALSE(config.IsXReflected);
}

}  // namespace
}  // namespace game
