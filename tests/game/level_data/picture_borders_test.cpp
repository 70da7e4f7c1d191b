// A picture's camera borders as its content gives them: read from a level config (and, through the
// same reader, from a hidden-stuff picture), absent as empty borders, and refused when malformed.
#include <gtest/gtest.h>

#include <string>

#include "game/level/data/level_regular_config.h"
#include "game/level/data/picture_borders.h"
#include "platform/json/json.h"
#include "platform/json/json_error.h"

namespace game {
namespace {

// Only a label handed to the reader; no file is opened. The error cases look for it in the
// message.
constexpr const char* kSource = "content/levels/regular/01_meadow_cat.json";

// Pastes the borders into the config as raw JSON, so a test can pass malformed ones. An empty
// string leaves the member out altogether, which is different from passing an empty object.
LevelRegularConfig ReadConfig(const std::string& borders) {
  std::string text = R"({"BaseName": "Meadow Cat", "name": "level_1")";
  if (!borders.empty()) text += R"(, "CameraBorders": )" + borders;
  // The closing brace is added last, after the optional member, so the text is valid JSON with or
  // without borders.
  platform::json::ObjectReader reader(platform::json::Json::parse(text + "}"), kSource);
  return LevelRegularConfig::Read(reader);
}

TEST(PictureBordersTest, ALevelConfigCarriesItsPicturesBorders) {
  const LevelRegularConfig config = ReadConfig(R"({"Rect": [-10, -6, 20, 12], "ImageSize": [20, 12]})");
  EXPECT_EQ(config.CameraBorders.Rect, platform::Rect(-10, -6, 20, 12));
  // The size is given as two numbers, and the third component comes out as 0.
  EXPECT_EQ(config.CameraBorders.ImageSize, (platform::Vector3{20, 12, 0}));
  EXPECT_EQ(ReadConfig("").CameraBorders, PictureBorders{}) << "a config without borders has empty ones";
}

TEST(PictureBordersTest, MalformedBordersFailAtTheirPath) {
  struct Case {
    const char* borders;
    const char* error;
  };
  // Both members are required once borders are given. A rectangle with three numbers and one with
  // a width of 0 get the same error, a negative height is refused, and an extra member is refused
  // even when the other two are right.
  const Case cases[] = {
      {R"({"ImageSize": [20, 12]})", "/CameraBorders: missing member 'Rect'"},
      {R"({"Rect": [-10, -6, 20, 12]})", "/CameraBorders: missing member 'ImageSize'"},
      {R"({"Rect": [-10, -6, 20], "ImageSize": [20, 12]})", "/CameraBorders/Rect: expected [x, y, width, height]"},
      {R"({"Rect": [-10, -6, 0, 12], "ImageSize": [20, 12]})", "/CameraBorders/Rect: expected [x, y, width, height]"},
      {R"({"Rect": [-10, -6, 20, 12], "ImageSize": [20, -1]})", "/CameraBorders/ImageSize: expected a width"},
      {R"({"Rect": [-10, -6, 20, 12], "ImageSize": [20, 12], "Target": 1})", "unknown member 'Target'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.borders);
    try {
      ReadConfig(c.borders);
      ADD_FAILURE() << "accepted";
    } catch (const platform::json::JsonError& error) {
      const std::string what = error.what();
      EXPECT_NE(what.find(kSource), std::string::npos) << what;
      EXPECT_NE(what.find(c.error), std::string::npos) << what;
    }
  }
}

}  // namespace
}  // namespace game
