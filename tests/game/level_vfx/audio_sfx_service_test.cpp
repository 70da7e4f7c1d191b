// AudioSFXService's random animal clip: never the same clip twice in a row while there is a choice,
// one clip played every time, nothing played (and the last index kept) with no clips or the sound off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/vfx/audio_sfx_service.h"
#include "tests/game/core/audio/audio_world.h"

namespace game {
namespace {

TEST(AudioSFXServiceTest, PicksAClipOtherThanTheLastAndPlaysNothingWithoutClipsOrSound) {
  const std::vector<std::string> two = {"sounds/animals/cat_1", "sounds/animals/cat_2"};
  const std::vector<std::string> one = {"sounds/animals/frog_1"};
  struct Row {
    const char* what;
    bool sound;
    std::vector<std::string> clips;
    int last;
    int expected;  // the index returned; -2: either clip but not `last`
    bool plays;
  };
  const Row rows[] = {
      {"two clips after the second", true, two, 1, 0, true},
      {"two clips after the first", true, two, 0, 1, true},
      {"one clip again and again", true, one, 0, 0, true},
      {"no clip played before", true, two, -1, -2, true},
      {"no clips", true, {}, 1, 1, false},
      {"the sound switched off", false, two, 1, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    testing_audio::AudioWorld world;
    auto manager = world.MakeManager(row.sound, false, false);
    AudioSFXService service(manager, world.clips);
    for (int draw = 0; draw < 10; ++draw) {
      const size_t before = world.PlayLog().size();
      const int index = service.PlaySFX(row.clips, row.last);
      if (row.expected == -2) {
        EXPECT_TRUE(index == 0 || index == 1);
      } else {
        EXPECT_EQ(index, row.expected);
      }
      EXPECT_EQ(world.PlayLog().size(), before + (row.plays ? 1u : 0u));
      if (row.plays) {
        EXPECT_EQ(world.PlayLog().back().clip, row.clips[static_cast<size_t>(index)]);
      }
    }
  }
}

}  // namespace
}  // namespace game
