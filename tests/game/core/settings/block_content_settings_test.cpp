/*
 * Checks the text built from a delay in seconds.
 */
#include "game/core/settings/block_content_settings.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(BlockContentSettings, TheEditorTextShowsTheDelayInTheSettingsTimerFormat) {
  struct Case {
    int delay;
    const char* text;
  };
  // 90061 is 86400 + 3600 + 60 + 1, hence day 1 and 01:01:01. A zero hour or day part is left out,
  // and a negative delay reads as zero.
  const Case cases[] = {
      {86400, "Time after Install: Days 1 - 00:00"},  // the code default
      {90061, "Time after Install: Days 1 - 01:01:01"},
      {3725, "Time after Install: 01:02:05"},
      {65, "Time after Install: 01:05"},
      {-5, "Time after Install: 00:00"},
  };
  for (const Case& c : cases) {
    BlockContentSettings settings;
    settings.delayAfterFirstEntry = c.delay;
    EXPECT_EQ(settings.Time(), c.text) << c.delay;
  }
}

}  // namespace
}  // namespace game
