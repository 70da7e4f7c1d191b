/*
 * Checks how gradient settings get from JSON to usable objects and how broken ones are refused.
 * The first tests parse inline JSON into a single config. The later ones start from a settings
 * struct, load the content files it names through the catalogue and pick entries by a stored
 * counter. Failures are judged by the source, the path and in part the reason carried in
 * JsonError, because these tell a content author what to repair.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/settings/settings_catalogue.h"
#include "game/level/gradients/gradient_config.h"
#include "game/level/gradients/gradient_scheme.h"
#include "platform/base/exceptions.h"
#include "platform/content/content_store.h"
#include "platform/json/json_error.h"
#include "platform/json/json_text.h"

namespace game {
namespace {

using platform::json::JsonError;
using platform::json::ParseText;

const std::string kSource = "content/gradients/test.json";

// The same source name goes to the text parser and to the config reader, so an error raised by
// either one names the same file.
GradientConfig Parse(const std::string& text) { return ParseGradientConfig(ParseText(text, kSource), kSource); }

TEST(GradientConfig, ReadsKeysModeAndId) {
  // Colours are accepted both as hex strings and as arrays of channels from 0 to 1, and one list
  // may mix the two forms, as the third key does here.
  const GradientConfig config = Parse(R"({"Id": 2, "Gradient": {"mode": "Fixed",
      "colorKeys": [{"time": 0, "color": "#FF0000"}, {"time": 0.5, "color": "#00FF00"}, {"time": 1, "color": [0, 0, 1, 1]}],
      "alphaKeys": [{"time": 0, "alpha": 0.35}, {"time": 1, "alpha": 1}]}})");
  EXPECT_EQ(config.Id, 2);
  EXPECT_EQ(config.Gradient.Mode(), platform::render::GradientMode::Fixed);
  ASSERT_EQ(config.Gradient.ColorKeys().size(), 3u);
  EXPECT_EQ(config.Gradient.ColorKeys()[1].color, platform::Color(0, 1, 0));
  EXPECT_FLOAT_EQ(config.Gradient.ColorKeys()[1].time, 0.5f);
  ASSERT_EQ(config.Gradient.AlphaKeys().size(), 2u);
  EXPECT_FLOAT_EQ(config.Gradient.AlphaKeys()[0].alpha, 0.35f);
}

// The Gradient member itself must be there, but it may be empty: mode and both key lists then stay
// as in a default-built gradient. Id may be left out too.
TEST(GradientConfig, AbsentKeyListsKeepTheWhiteOpaqueDefault) {
  const GradientConfig config = Parse(R"({"Gradient": {}})");
  EXPECT_EQ(config.Gradient, platform::render::Gradient());
}

TEST(GradientConfig, BadFilesFailNamingTheFilePathAndReason) {
  // The path depends on the kind of error. A bad value is reported at the value itself, a missing
  // or unknown member at the object that holds it, and too many keys at the list. For times 0.5
  // then 0.2 the second key is the one out of order, so the path ends in 1/time.
  struct Case {
    const char* text;
    const char* path;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"Id": 1})", "/", "missing member 'Gradient'"},
      {R"({"Gradient": {"mode": "Smooth"}})", "/Gradient/mode", "\"Smooth\" is not one of"},
      {R"({"Gradient": {"colorKeys": [{"time": 0.5, "color": "#FFFFFF"}, {"time": 0.2, "color": "#000000"}]}})",
       "/Gradient/colorKeys/1/time", "keys must ascend"},
      {R"({"Gradient": {"alphaKeys": [{"time": 1.5, "alpha": 1}]}})", "/Gradient/alphaKeys/0/time", "outside 0..1"},
      {R"({"Gradient": {"alphaKeys": [{"time": 0, "alpha": 2}]}})", "/Gradient/alphaKeys/0/alpha", "outside 0..1"},
      {R"({"Gradient": {"colorKeys": [{"time": 0, "color": "red"}]}})", "/Gradient/colorKeys/0/color", ""},
      {R"({"Gradient": {"colorKeys": [{"color": "#FFFFFF"}]}})", "/Gradient/colorKeys/0", "missing member 'time'"},
      {R"({"Gradient": {"colorKeys": [{"time": 0, "color": "#FFFFFF", "colour": 1}]}})", "/Gradient/colorKeys/0",
       "unknown member 'colour'"},
      {R"({"Gradient": {}, "Name": "x"})", "/", "unknown member 'Name'"},
      {R"({"Gradient": {"alphaKeys": [{"time": 0, "alpha": 1}, {"time": 0.1, "alpha": 1}, {"time": 0.2, "alpha": 1},
          {"time": 0.3, "alpha": 1}, {"time": 0.4, "alpha": 1}, {"time": 0.5, "alpha": 1}, {"time": 0.6, "alpha": 1},
          {"time": 0.7, "alpha": 1}, {"time": 0.8, "alpha": 1}]}})",
       "/Gradient/alphaKeys", "9 keys, at most 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      Parse(c.text);
      // Reached only when parsing did not throw, so a bad text that is accepted fails the test
      // instead of passing silently.
      ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
      EXPECT_EQ(error.Source(), kSource);
      EXPECT_EQ(error.Path(), c.path);
      // The reason is matched as a part of the message, which leaves the rest of the wording free
      // to change.
      EXPECT_NE(error.Reason().find(c.reason), std::string::npos) << error.what();
    }
  }
}

TEST(GradientIndex, StoredCountersWrapOverTheList) {
  struct Case {
    int stored;
    size_t count;
    int index;
  };
  // Negative counters wrap from the end of the list. In C++ -5 % 2 is -1, so a plain remainder
  // would not do: the index has to be lifted by the count to 1. Likewise -1 of 4 gives 3, the last
  // entry.
  const Case cases[] = {{6, 4, 2}, {0, 4, 0}, {3, 4, 3}, {4, 4, 0}, {-1, 4, 3}, {-5, 2, 1}, {7, 1, 0}};
  for (const Case& c : cases) EXPECT_EQ(GradientIndex(c.stored, c.count), c.index) << c.stored << " of " << c.count;
  // An empty list has no valid index, so a count of 0 is an error and not index 0.
  EXPECT_THROW(GradientIndex(1, 0), platform::ArgumentException);
}

// Loads from the real content directory named by the build, so these tests also fail when a
// gradient file listed in Shipped is renamed or broken.
class GradientSchemeTest : public ::testing::Test {
 protected:
  GradientSchemeTest()
      : catalogue(std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR)) {}

  // Two entries per list are enough to show wrapping. There must be at least as many item colours
  // as item gradients, because the loader refuses a shorter colour list.
  static GradientSettings Shipped() {
    GradientSettings s;
    s.levelBackgroundGradient = "gradients/level_background";
    s.levelGradients = {"gradients/level_dusk", "gradients/level_dawn"};
    s.itemGradients = {"gradients/item_gold", "gradients/item_mint"};
    s.itemColors = {"#FFD84D", "#7FFFD0"};
    return s;
  }

  SettingsCatalogue catalogue;
};

TEST_F(GradientSchemeTest, TheShippedGradientsLoadAndPickByTheStoredNumbers) {
  const GradientScheme scheme = LoadGradientScheme(Shipped(), catalogue);
  ASSERT_TRUE(scheme.levelBackgroundGradient.has_value());
  EXPECT_EQ(scheme.levelGradients.size(), 2u);
  // With two entries per list the stored number counts modulo 2: 5 picks index 1, 4 picks index 0
  // and 3 picks index 1.
  EXPECT_EQ(scheme.LevelGradient(5).Id, scheme.levelGradients[1].Id);
  EXPECT_EQ(scheme.ItemGradient(4).Id, scheme.itemGradients[0].Id);
  EXPECT_EQ(scheme.ItemColor(3), *platform::Color::FromHex("#7FFFD0"));
  // The foreground is a tint: no key may hide the picture under it.
  for (const GradientConfig& config : scheme.levelGradients) {
    for (const auto& key : config.Gradient.AlphaKeys()) EXPECT_LE(key.alpha, 0.7f) << config.Id;
  }
}

TEST_F(GradientSchemeTest, ListsTheLevelCannotUseAreRefusedNamingTheSettingsFile) {
  // Each edit spoils one thing in a fresh copy of the good settings, so the reported path can come
  // from that change alone. The lambdas capture nothing, which lets them be stored as plain
  // function pointers.
  struct Case {
    const char* name;
    void (*edit)(GradientSettings&);
    const char* path;
  };
  const Case cases[] = {
      {"no level gradient", [](GradientSettings& s) { s.levelGradients.clear(); }, "/gradientSettings/levelGradients"},
      {"no item gradient", [](GradientSettings& s) { s.itemGradients.clear(); }, "/gradientSettings/itemGradients"},
      {"fewer colours than item gradients", [](GradientSettings& s) { s.itemColors.pop_back(); },
       "/gradientSettings/itemColors"},
      {"a colour that does not parse", [](GradientSettings& s) { s.itemColors[1] = "mint"; },
       "/gradientSettings/itemColors/1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GradientSettings settings = Shipped();
    c.edit(settings);
    try {
      LoadGradientScheme(settings, catalogue);
      ADD_FAILURE() << "no error";
    } catch (const JsonError& error) {
      // The settings were built in memory, yet the error must name the settings file, because that
      // is where such a list is edited.
      EXPECT_EQ(error.Source(), "content/settings/gameplay.json");
      EXPECT_EQ(error.Path(), c.path);
    }
  }
}

TEST_F(GradientSchemeTest, AMissingGradientFileFailsAtLoad) {
  GradientSettings settings = Shipped();
  // The first item gradient is still good. The load must fail all the same, and not wait until a
  // stored number picks the second one.
  settings.itemGradients[1] = "gradients/item_nope";
  EXPECT_THROW(LoadGradientScheme(settings, catalogue), JsonError);
}

}  // namespace
}  // namespace game
