// The binary's flags: what each sets, what a bad value says, and that the usage text lists them all.
#include "app/options.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace app {
namespace {

TEST(Options, NoFlagsRunAtTimeScaleOneWithTheDefaultFolders) {
  const Options o = ParseOptions({});
  EXPECT_EQ(o.timeScale, 1.0);
  EXPECT_FALSE(o.contentDir);
  EXPECT_FALSE(o.dataDir);
  EXPECT_FALSE(o.frames);
}

TEST(Options, FoldersAndTheTimeScaleAreRead) {
  const Options o = ParseOptions({"--content-dir", "/some/content", "--time-scale", "2.5", "--data-dir", "d"});
  // ASSERT rather than EXPECT: it leaves the test before the next line reads a value that is not
  // there.
  ASSERT_TRUE(o.contentDir);
  EXPECT_EQ(*o.contentDir, "/some/content");
  EXPECT_EQ(o.timeScale, 2.5);
  ASSERT_TRUE(o.dataDir);
  EXPECT_EQ(*o.dataDir, "d");
  // The upper limit itself is accepted, while 21 is refused in the table of bad values below. 2.5
  // and 0.5 have exact binary forms, so plain equality is enough.
  EXPECT_EQ(ParseOptions({"--time-scale", "20"}).timeScale, Options::kMaximumTimeScale);
  EXPECT_EQ(ParseOptions({"--time-scale", "0.5"}).timeScale, 0.5);
}

// The message is searched for as a substring, so a row can give the full sentence or only the part
// that matters to it.
struct BadFlags {
  std::vector<std::string> args;
  std::string message;  // part of what the player reads
};

TEST(Options, BadValuesFailWithAMessageNamingTheFlag) {
  // The rows cover both sides of the range (0 is outside it), text that is no number, a number
  // with trailing characters ("4x"), a flag with its value missing at the end of the line, and a
  // misspelt flag.
  const BadFlags cases[] = {
      {{"--time-scale", "0"}, "--time-scale expects a number above 0 and at most 20, got '0'"},
      {{"--time-scale", "-2"}, "got '-2'"},
      {{"--time-scale", "21"}, "got '21'"},
      {{"--time-scale", "fast"}, "got 'fast'"},
      {{"--time-scale", "4x"}, "got '4x'"},
      {{"--time-scale"}, "--time-scale needs a value"},
      {{"--content-dir"}, "--content-dir needs a value"},
      {{"--frames", "0"}, "--frames expects a positive whole number"},
      {{"--contentdir", "x"}, "unknown flag '--contentdir'"},
  };
  for (const auto& c : cases) {
    try {
      ParseOptions(c.args);
      // Reached only when nothing was thrown. It records the failure without leaving the loop, so
      // the remaining rows still run.
      ADD_FAILURE() << c.args[0] << " was accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Options, TheUsageTextListsEveryFlagTheParserTakes) {
  const std::string usage = UsageText();
  // The list is kept by hand, so a new flag must be added here to be covered. Flags with a value
  // are searched together with their placeholder, as in "--frames N".
  for (const char* flag : {"--headless", "--window", "--frames N", "--screenshot FILE", "--data-dir DIR",
                           "--content-dir DIR", "--input FILE", "--time-scale X", "--offline", "--auto-consent"}) {
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
  }
}

}  // namespace
}  // namespace app
