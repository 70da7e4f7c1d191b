// AudioManager: the player's switches in front of the audio service, and the main music at start.
#include "game/core/audio/audio_manager.h"

#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "tests/game/core/audio/audio_world.h"

namespace game {
namespace {

using testing_audio::AudioWorld;
using testing_audio::QuietLog;

// The manager checks the switch before it calls the service, so a refused sound costs nothing:
// both pooled sources stay idle and no play is recorded.
TEST(AudioManager, WithTheSoundSwitchOffPlaySoundTakesNoSourceFromThePool) {
  AudioWorld world;
  auto manager = world.MakeManager(/*sound=*/false, /*music=*/true, /*vibration=*/true);
  manager->PlaySound(world.halfSecond);
  EXPECT_EQ(world.pool->NumActive(), 0);
  EXPECT_EQ(world.pool->NumTotal(), 2);
  EXPECT_TRUE(world.PlayLog().empty());

  // The manager has to read the record on each call. A copy of the switch taken at construction
  // would still say off here.
  world.Preferences().GetData()->Sound = true;  // the settings dialog changes the record in place
  manager->PlaySound(world.halfSecond);
  EXPECT_EQ(world.pool->NumActive(), 1);
}

// Music that is switched off is started all the same, but muted. The switch then changes the mute
// flag alone, so the player hears the running track and not a new start.
TEST(AudioManager, WithMusicOffAtStartTheMusicPlaysMutedAndSwitchingItOnOnlyUnmutes) {
  AudioWorld world;
  auto manager = world.MakeManager(/*sound=*/true, /*music=*/false, /*vibration=*/true);
  manager->Initialize();

  // Kept to compare addresses after the unmute: the source must be the same object.
  AudioSource* music = world.service->MusicSource();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->Mute());
  EXPECT_TRUE(music->Source().IsPlaying());
  ASSERT_EQ(world.PlayLog().size(), 1u);
  EXPECT_EQ(world.PlayLog()[0].clip, "sounds/music/music_main");
  EXPECT_TRUE(world.PlayLog()[0].mute);
  ASSERT_EQ(world.Audio().Voices().size(), 1u);
  EXPECT_TRUE(world.Audio().Voices()[0].loop);
  // Gains are checked after a stepped frame, both here and after the unmute below.
  world.layers.Step();
  EXPECT_EQ(world.Audio().Voices()[0].gain, 0.0f);

  manager->MuteMusic(false);
  world.layers.Step();
  EXPECT_EQ(world.service->MusicSource(), music);
  EXPECT_FALSE(music->Mute());
  EXPECT_GT(world.Audio().Voices()[0].gain, 0.0f);
  EXPECT_EQ(world.PlayLog().size(), 1u);  // the same voice, not a restart
}

// Sound and vibration are off here, which shows that the music follows its own switch and no
// other.
TEST(AudioManager, WithMusicOnAtStartTheMusicPlaysUnmuted) {
  AudioWorld world;
  auto manager = world.MakeManager(/*sound=*/false, /*music=*/true, /*vibration=*/false);
  manager->Initialize();
  ASSERT_NE(world.service->MusicSource(), nullptr);
  EXPECT_FALSE(world.service->MusicSource()->Mute());
  ASSERT_EQ(world.PlayLog().size(), 1u);
  EXPECT_FALSE(world.PlayLog()[0].mute);
}

// Here the whole record is replaced, where the first test edits it in place. The manager must
// therefore go through the slot each time and not hold on to a record. With a null record, all
// three switches read off.
TEST(AudioManager, SwitchesFollowTheRecordAndReadOffWithoutOne) {
  AudioWorld world;
  auto manager = world.MakeManager(/*sound=*/true, /*music=*/false, /*vibration=*/true);
  EXPECT_TRUE(manager->IsCanSound());
  EXPECT_FALSE(manager->IsCanMusic());
  EXPECT_TRUE(manager->IsCanVibration());

  world.SetPreferences(false, true, false);
  EXPECT_FALSE(manager->IsCanSound());
  EXPECT_TRUE(manager->IsCanMusic());
  EXPECT_FALSE(manager->IsCanVibration());

  world.Preferences().SetData(nullptr);
  EXPECT_FALSE(manager->IsCanSound());
  EXPECT_FALSE(manager->IsCanMusic());
  EXPECT_FALSE(manager->IsCanVibration());
  // Without a record PlaySound returns quietly and takes no source, just as with the switch off.
  manager->PlaySound(world.halfSecond);
  EXPECT_EQ(world.pool->NumActive(), 0);
}

// Loading can put new objects in place of the old document. The manager must start from the data
// service on each read, since a slot kept from before would still show the unsaved false values.
TEST(AudioManager, AReloadedDocumentIsReadNotTheSlotOfTheOldOne) {
  AudioWorld world;
  auto manager = world.MakeManager(/*sound=*/true, /*music=*/true, /*vibration=*/true);
  // Stores the three true switches, so that the load below has something to bring back.
  world.gamePlayDataService->Save();
  world.SetPreferences(false, false, false);  // not saved: the reload brings back the stored switches
  world.gamePlayDataService->GamePlayData()->SaveLoadData().Load();
  EXPECT_TRUE(manager->IsCanSound());
  EXPECT_TRUE(manager->IsCanMusic());
}

// A wrong key must not stop the start-up. The failed lookup is logged, nothing plays, and the
// music source is still made with the player's mute applied, so the settings switch has something
// to act on.
TEST(AudioManager, ABadMusicKeyIsLoggedAndTheMusicSourceStillExistsForTheSwitch) {
  AudioWorld world;
  world.settings->Music = "sounds/music/missing";
  auto manager = world.MakeManager(true, false, true);
  // Opened before Initialize, because the clip lookup that logs the error happens in there.
  QuietLog log;
  manager->Initialize();
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[AudioClip]"));
  ASSERT_NE(world.service->MusicSource(), nullptr);
  EXPECT_TRUE(world.service->MusicSource()->Mute());
  EXPECT_TRUE(world.PlayLog().empty());
}

// Each row leaves out one constructor argument, and the exception must carry the type name of
// exactly that one.
TEST(AudioManager, RefusesAMissingCollaboratorByName) {
  AudioWorld world;
  // The data service is null in a new AudioWorld. Without this call every row would pass a null
  // one, not just the third.
  world.StartStorage();
  struct Case {
    bool settings, service, storage, clips;
    std::string name;
  };
  const Case cases[] = {
      {false, true, true, true, "AudioSettings"},
      {true, false, true, true, "IAudioService"},
      {true, true, false, true, "GamePlayDataService"},
      {true, true, true, false, "AudioClipLibrary"},
  };
  for (const Case& c : cases) {
    try {
      AudioManager manager(c.settings ? world.settings : nullptr, c.service ? world.service : nullptr,
                           c.storage ? world.gamePlayDataService : nullptr, c.clips ? world.clips : nullptr);
      // Records the failure without leaving the test, so the remaining rows are still tried.
      ADD_FAILURE() << "accepted without " << c.name;
    } catch (const platform::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), c.name);
    }
  }
}

}  // namespace
}  // namespace game
