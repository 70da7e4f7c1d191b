/*
 * Checks how the progression settings are read, from the shipped content and from JSON text
 * written in the tests. The shipped tests go through the settings catalogue and the content store,
 * so they also tie the ranges to real pictures and to the hidden stuff rooms. The other tests
 * cover the defaults used when data is absent, and the errors raised when a rule is broken. Those
 * errors must carry the source name, the JSON path and the reason, so that an author can find the
 * bad entry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/settings/settings_catalogue.h"
#include "game/level/progression/progression_settings.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "platform/content/content_store.h"
#include "platform/json/json_error.h"
#include "platform/json/json_text.h"

namespace game {
namespace {

constexpr const char* kSource = "content/settings/progression.json";

// The text comes from the caller and kSource is passed only as its name, to the parser and the
// reader alike. That is why errors from inline text can be compared with the shipped file's path.
ProgressionManagerSettings ReadText(const std::string& text) {
  platform::json::ObjectReader reader(platform::json::ParseText(text, kSource), kSource);
  return ProgressionManagerSettings::Read(reader);
}

TEST(ProgressionSettings, TheShippedFileHoldsTheAuthoredRangesAndItsPicturesExist) {
  auto content = std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR);
  const auto settings = SettingsCatalogue::Load(content)->Get<ProgressionManagerSettings>();

  const auto& levels = settings->RegularLevelSettings.progresses;
  // The size is asserted before indexing, because a shorter list would make the reads below run
  // past its end.
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0].From, 1);
  EXPECT_EQ(levels[0].To, 4);
  EXPECT_EQ(levels[1].From, 4);
  EXPECT_EQ(levels[1].To, 7);
  EXPECT_EQ(levels[2].From, 7);
  EXPECT_EQ(levels[2].To, 13);

  const auto& stars = settings->StarsProgression.Progresses;
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_EQ(stars[0].From, 0);
  EXPECT_EQ(stars[0].To, 5);
  EXPECT_EQ(stars[0].Image, "sprites/rooms/kitchen_polaroid");
  EXPECT_EQ(stars[1].From, 5);
  EXPECT_EQ(stars[1].To, 10);
  EXPECT_EQ(stars[1].Image, "sprites/rooms/garden_polaroid");
  // The unlock count equals the From of the second star range, a rule the reader enforces, so the
  // two must be edited together.
  EXPECT_EQ(settings->StarsProgression.MinStarsToUnlockStuff, 5);
  for (const auto& range : stars) {
    // Image is stored without an extension, so the file is looked for as .svg or .png. A renamed
    // or deleted picture fails here with its name.
    EXPECT_TRUE(content->Resolve(range.Image, {".svg", ".png"}).has_value()) << range.Image;
  }
}

TEST(ProgressionSettings, TheShippedFileHasOneStarRangePerHiddenStuffRoom) {
  auto catalogue = SettingsCatalogue::Load(std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR));
  const auto rooms = catalogue->Get<SearchStuffSettings>()->rooms;
  // Only the counts are compared, so adding a room to the search settings without adding a star
  // range fails here, but a different order of rooms does not.
  EXPECT_EQ(catalogue->Get<ProgressionManagerSettings>()->StarsProgression.Progresses.size(), rooms.size());
}

TEST(ProgressionSettings, WithoutAFileOrABlockTheCodeDefaultsApply) {
  // The catalogue is constructed directly instead of through Load, so Get answers with the
  // defaults: no ranges of either kind, yet an unlock count of 5.
  SettingsCatalogue empty(std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR));
  const auto defaults = empty.Get<ProgressionManagerSettings>();
  EXPECT_TRUE(defaults->RegularLevelSettings.progresses.empty());
  EXPECT_TRUE(defaults->StarsProgression.Progresses.empty());
  EXPECT_EQ(defaults->StarsProgression.MinStarsToUnlockStuff, 5);

  // A missing StarsProgression block is accepted. With no second star range there is nothing for
  // the default unlock count of 5 to disagree with.
  const auto levelsOnly = ReadText(R"({"RegularLevelSettings": {"progresses": [{"From": 1, "To": 3}]}})");
  EXPECT_EQ(levelsOnly.RegularLevelSettings.progresses.size(), 1u);
  EXPECT_TRUE(levelsOnly.StarsProgression.Progresses.empty());
}

// One broken document and the error it must give. The path is compared in full: a bad value is
// reported at the member itself, while a missing or unknown member is reported at the object that
// should or does hold it.
struct BadFileCase {
  const char* name;
  const char* text;
  const char* path;
  const char* reason;  // a fragment of the reason
};

TEST(ProgressionSettings, ABrokenRuleFailsTheLoadWithTheFileThePathAndTheRule) {
  // Each text is meant to break a single rule, so the expected error does not depend on the order
  // of the checks. The gap between star ranges, for example, sets MinStarsToUnlockStuff to 6 to
  // match the second From, leaving the jump from 5 to 6 as the only fault.
  const BadFileCase cases[] = {
      {"level ranges must start at 1", R"({"RegularLevelSettings": {"progresses": [{"From": 0, "To": 4}]}})",
       "/RegularLevelSettings/progresses/0/From", "level ranges must start at 1, got 0"},
      {"a gap between level ranges",
       R"({"RegularLevelSettings": {"progresses": [{"From": 1, "To": 4}, {"From": 5, "To": 7}]}})",
       "/RegularLevelSettings/progresses/1/From", "must start at 4 where the one before ends, got 5"},
      {"overlapping level ranges",
       R"({"RegularLevelSettings": {"progresses": [{"From": 1, "To": 4}, {"From": 3, "To": 7}]}})",
       "/RegularLevelSettings/progresses/1/From", "contiguous"},
      {"an empty range", R"({"RegularLevelSettings": {"progresses": [{"From": 1, "To": 1}]}})",
       "/RegularLevelSettings/progresses/0/To", "To must be greater than 1, got 1"},
      {"a range without To", R"({"RegularLevelSettings": {"progresses": [{"From": 1}]}})",
       "/RegularLevelSettings/progresses/0", "missing member 'To'"},
      {"star ranges must start at 0",
       R"({"StarsProgression": {"Progresses": [{"From": 1, "To": 5, "Image": "sprites/rooms/kitchen_polaroid"}]}})",
       "/StarsProgression/Progresses/0/From", "star ranges must start at 0, got 1"},
      {"a gap between star ranges",
       R"({"StarsProgression": {"Progresses": [{"From": 0, "To": 5, "Image": "a"}, {"From": 6, "To": 10, "Image": "b"}],
           "MinStarsToUnlockStuff": 6}})",
       "/StarsProgression/Progresses/1/From", "must start at 5 where the one before ends, got 6"},
      {"a star range without an Image",
       R"({"StarsProgression": {"Progresses": [{"From": 0, "To": 5, "Image": "a"}, {"From": 5, "To": 10}]}})",
       "/StarsProgression/Progresses/1", "missing member 'Image'"},
      {"a star range with an empty Image", R"({"StarsProgression": {"Progresses": [{"From": 0, "To": 5, "Image": ""}]}})",
       "/StarsProgression/Progresses/0/Image", "must name the sprite"},
      {"the unlock away from the second range",
       R"({"StarsProgression": {"Progresses": [{"From": 0, "To": 5, "Image": "a"}, {"From": 5, "To": 10, "Image": "b"}],
           "MinStarsToUnlockStuff": 4}})",
       "/StarsProgression/MinStarsToUnlockStuff", "must equal the From of the second star range (5)"},
      {"the unlock left at its default of 5 with a first range of 3",
       R"({"StarsProgression": {"Progresses": [{"From": 0, "To": 3, "Image": "a"}, {"From": 3, "To": 10, "Image": "b"}]}})",
       "/StarsProgression/MinStarsToUnlockStuff", "got 5"},
      {"a misspelt member", R"({"RegularLevelSettings": {"progress": []}})", "/RegularLevelSettings",
       "unknown member 'progress'"},
      {"a misspelt member of a range",
       R"({"StarsProgression": {"Progresses": [{"From": 0, "To": 5, "Image": "a", "Imgae": "b"}]}})",
       "/StarsProgression/Progresses/0", "unknown member 'Imgae'"},
  };
  for (const BadFileCase& c : cases) {
    // Reaching the line after ReadText means the text was accepted, which is recorded as a failure
    // without ending the loop, so the remaining cases still run.
    try {
      ReadText(c.text);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const platform::json::JsonError& e) {
      EXPECT_EQ(e.Source(), kSource) << c.name;
      // Both sides are compared as whole strings, including the zero-based index of the range.
      EXPECT_EQ(e.Path(), c.path) << c.name;
      EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << c.name << ": " << e.what();
      // The source name must appear in the message text too, not just in Source(), because a log
      // may show nothing but what().
      EXPECT_NE(std::string(e.what()).find(kSource), std::string::npos) << c.name;
    }
  }
}

}  // namespace
}  // namespace game
