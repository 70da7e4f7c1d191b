/*
 * Checks four technical analytics steps and the text forms of analytics parameters. The step tests
 * run on the fixture's headless engine, because an event's values depend on the screen size and
 * the manual clock: frames run first, then the events are built, then their parameters are read
 * back. An event carries its step's own parameters as one slash-joined text under a single key,
 * which is why they are matched by regex. The formatting test needs no engine and covers the
 * joining rules by themselves.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "game/core/utils/dictionary_extensions.h"
#include "game/services/analytics/events/technical_analytic_events.h"
#include "services_fixture.h"

namespace game::testing {
namespace {

class TechnicalEventsTest : public ServicesFixture {
 protected:
  // An absent key gives a marker instead of a null dereference, so a missing parameter shows up as
  // an ordinary mismatch.
  static std::string Text(const AnalyticParameters& parameters, const char* key) {
    const auto* value = parameters.Find(key);
    return value ? AnalyticValueText(*value) : "<absent>";
  }
};

TEST_F(TechnicalEventsTest, EachStepHasItsNameOwnParametersFirstAndTheDeviceTail) {
  engine.SetScreenSize(1080, 2400);
  Frame(30);  // half a second of real time on the manual clock
  struct Case {
    std::shared_ptr<BaseTechnicalAnalyticEvent> event;
    std::string step;
    std::string ownPrefix;
  };
  // The battery is the machine's: -1 without one, else its level from 0 to 1.
  const std::string tail = R"(device_available_ram:\d+/bootstrap_time:0\.5/device_battery:(-1|1|0|0\.\d+))";
  // Must be built after the thirty frames: the bootstrap time is taken at construction, and the
  // tail expects 0.5. The resolution is written height first, so a 1080 by 2400 screen reads
  // 2400:1080.
  const std::vector<Case> cases = {
      {std::make_shared<AppStartTechnicalAnalyticEvent>(true), "01_app_start",
       "device_oc:Linux/device_api:-/device_orientation:Portrait/device_resolution:2400:1080/device_ram:\\d+/"},
      {std::make_shared<InitStartTechnicalAnalyticEvent>(true), "02_init_start", "list_objs:-/"},
      {std::make_shared<InitFinishTechnicalAnalyticEvent>(true), "03_init_finish", "list_objs_result:none/"},
      {std::make_shared<MainScreenTechnicalAnalyticEvent>(true), "06_main_screen_shown", ""},
  };
  for (const auto& c : cases) {
    const auto parameters = c.event->Parameters();
    EXPECT_EQ(c.event->Name(), "technical");
    EXPECT_TRUE(c.event->IsForcedSend());
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters.Entries()) keys.push_back(key);
    // Comparing whole vectors fixes the order of the keys as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"step_name", "first_start", "parameters"}));
    EXPECT_EQ(Text(parameters, "step_name"), c.step);
    EXPECT_EQ(Text(parameters, "first_start"), "True");
    const std::string text = Text(parameters, "parameters");
    // The match must cover the whole text, so an extra, missing or reordered parameter fails the
    // row.
    EXPECT_TRUE(std::regex_match(text, std::regex(c.ownPrefix + tail))) << text;
  }
}

TEST_F(TechnicalEventsTest, TheParametersAreBuiltAfreshOnEveryReadFromTheCachedStep) {
  InitStartTechnicalAnalyticEvent event(false);
  const auto first = event.Parameters();
  Frame(60);  // later real time must not leak in: bootstrap_time was fixed at construction
  const auto second = event.Parameters();
  EXPECT_EQ(first, second);
  EXPECT_EQ(Text(first, "first_start"), "False");
  // The value is stored as a bool; True and False appear only when it is turned into text.
  EXPECT_TRUE(std::holds_alternative<bool>(*first.Find("first_start")));
  EXPECT_TRUE(std::holds_alternative<int64_t>(*event.StepParameters().Find("device_available_ram")));
  EXPECT_TRUE(std::holds_alternative<float>(*event.StepParameters().Find("bootstrap_time")));
}

TEST(AnalyticParametersText, SlashAndDebugFormsFollowTheirRules) {
  AnalyticParameters none;
  AnalyticParameters one;
  one.Add("step", int32_t{1});
  AnalyticParameters many;
  many.Add("a", int32_t{1});
  many.Add("b", std::string("x"));
  many.Add("f", 1.5f);
  many.Add("t", true);
  many.Add("l", int64_t{-7});
  EXPECT_EQ(DictionaryExtensions::ParseViaSlash(none), "");
  EXPECT_EQ(DictionaryExtensions::ParseViaSlash(one), "step:1");
  // The slash form separates pairs and has no trailing slash, while the debug form below puts a
  // comma after the last pair too.
  EXPECT_EQ(DictionaryExtensions::ParseViaSlash(many), "a:1/b:x/f:1.5/t:True/l:-7");
  EXPECT_EQ(DictionaryExtensions::ToDebugString(none), "{}");
  EXPECT_EQ(DictionaryExtensions::ToDebugString(one), "{step:1,}");
  EXPECT_EQ(DictionaryExtensions::ToDebugString(many), "{a:1,b:x,f:1.5,t:True,l:-7,}");
  EXPECT_EQ(DictionaryExtensions::ToDebugString(std::map<std::string, std::string>{{"k", "v"}}), "{k:v,}");
}

}  // namespace
}  // namespace game::testing
