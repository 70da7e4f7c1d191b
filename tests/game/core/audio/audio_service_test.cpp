// AudioService over the engine's silent back end: routing, the one-shot clock that returns effect
// sources, the music source that is never returned, and what survives a scene load.
#include "game/core/audio/audio_service.h"

#include <gtest/gtest.h>

#include "platform/app/time.h"
#include "platform/base/exceptions.h"
#include "tests/game/core/audio/audio_world.h"

namespace game {
namespace {

using testing_audio::AudioWorld;
using testing_audio::QuietLog;

// At 60 frames a second a 0.5 s clip ends on frame 30 or 31; these margins do not depend on rounding.
constexpr int kWellBeforeHalfSecond = 20;
// In time: 20 frames are about 0.33 s and 40 frames about 0.67 s, so the two margins lie clearly
// on either side of the clip's 0.5 s.
constexpr int kWellAfterHalfSecond = 40;

// The full life of an effect source: taken from the pool, routed, played as a one-shot, and given
// back by the service once the clip's time is up. The caller does nothing to return it.
TEST(AudioService, ASoundPlaysOnceOnAPooledSourceRoutedToSoundAndReturnsWhenItsClipHasPlayed) {
  AudioWorld world;
  world.service->PlaySound(world.halfSecond);
  ASSERT_EQ(world.pool->NumActive(), 1);
  ASSERT_EQ(world.PlayLog().size(), 1u);
  EXPECT_EQ(world.PlayLog()[0].clip, "sounds/test/half");
  EXPECT_EQ(world.PlayLog()[0].group, "Master/Sound");
  EXPECT_EQ(world.PlayLog()[0].kind, platform::audio::PlayKind::OneShot);

  world.layers.Step(kWellBeforeHalfSecond);
  EXPECT_EQ(world.pool->NumActive(), 1);
  // Steps only the difference, which brings the total to 40 frames since the sound began.
  world.layers.Step(kWellAfterHalfSecond - kWellBeforeHalfSecond);
  EXPECT_EQ(world.pool->NumActive(), 0);
  EXPECT_EQ(world.pool->NumTotal(), 2);
  // Looks at the sources under the pool's root after the return. One that kept its group or went
  // on playing would carry that state into its next use.
  for (AudioSource* source : world.pool->Root()->GetComponentsInChildren<AudioSource>(true)) {
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Source().OutputGroup(), nullptr);  // reset for its next use
  }
}

// Running out of sources is not an error: the third sound makes the pool add one. Growth is
// permanent, so the total stays at the highest number that ever played together.
TEST(AudioService, ThreeOverlappingSoundsWithAPoolOfTwoGrowItToThreeAndItNeverShrinks) {
  AudioWorld world(2);
  world.service->PlaySound(world.halfSecond);
  world.service->PlaySound(world.halfSecond);
  world.service->PlaySound(world.longClip);
  EXPECT_EQ(world.pool->NumTotal(), 3);
  EXPECT_EQ(world.pool->NumActive(), 3);
  EXPECT_EQ(world.Audio().VoiceCount(), 3u);

  // After 40 frames, about 0.67 s, both 0.5 s clips are over and the 2 s clip is not.
  world.layers.Step(kWellAfterHalfSecond);
  EXPECT_EQ(world.pool->NumActive(), 1);  // the long one still plays
  world.service->PlaySound(world.halfSecond);
  world.service->PlaySound(world.halfSecond);
  EXPECT_EQ(world.pool->NumTotal(), 3);  // the two returned sources were reused
  // With the 40 frames before, the long clip has now had 160 frames, about 2.7 s, so it has ended
  // as well.
  world.layers.Step(120);
  EXPECT_EQ(world.pool->NumActive(), 0);
  EXPECT_EQ(world.pool->NumTotal(), 3);
}

// The clock that returns sources follows the scaled game time. While the scale is zero, 600 frames
// (10 s at normal speed) count as nothing, and each new sound takes another source.
TEST(AudioService, WithTimeScaleZeroEffectSourcesAreNeverReturnedUntilTheScaleComesBack) {
  AudioWorld world;
  world.service->PlaySound(world.halfSecond);
  world.layers.Step(5);
  // The time scale is global state. AudioWorld's destructor sets it back to 1, so a test that
  // fails halfway does not freeze the next one.
  platform::app::Time::SetTimeScale(0.0f);
  world.layers.Step(600);
  EXPECT_EQ(world.pool->NumActive(), 1);
  world.service->PlaySound(world.halfSecond);  // started while frozen: frozen too
  world.layers.Step(600);
  EXPECT_EQ(world.pool->NumActive(), 2);

  platform::app::Time::SetTimeScale(1.0f);
  // The second sound has used none of its time yet, and 40 frames are enough for its whole 0.5 s
  // too.
  world.layers.Step(kWellAfterHalfSecond);
  EXPECT_EQ(world.pool->NumActive(), 0);
}

// Muting may come before any music. MuteMusic then takes a source from the pool to hold the flag,
// and PlayMusic must use that same source, or the mute would be lost.
TEST(AudioService, MuteBeforeTheFirstMusicMakesTheMusicSourceThatPlayMusicThenUses) {
  AudioWorld world;
  world.service->MuteMusic(true);
  AudioSource* music = world.service->MusicSource();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->Mute());
  EXPECT_EQ(world.pool->NumActive(), 1);

  world.service->PlayMusic(world.halfSecond);
  EXPECT_EQ(world.service->MusicSource(), music);
  EXPECT_EQ(world.pool->NumActive(), 1);
  ASSERT_EQ(world.PlayLog().size(), 1u);
  EXPECT_EQ(world.PlayLog()[0].group, "Master/Music");
  // Music uses Play and effects use OneShot. The looping music has no end at which its source
  // could be returned.
  EXPECT_EQ(world.PlayLog()[0].kind, platform::audio::PlayKind::Play);
  EXPECT_TRUE(world.PlayLog()[0].mute);
  // The flag is checked on the wrapper and on the engine source beneath it, since the two must
  // agree.
  EXPECT_TRUE(music->IsLoop());
  EXPECT_TRUE(music->Source().Loop());

  world.layers.Step(600);  // many times the clip's length: it loops and its source stays out
  EXPECT_EQ(world.service->MusicSource(), music);
  EXPECT_TRUE(music->Source().IsPlaying());
  EXPECT_EQ(world.pool->NumActive(), 1);

  world.service->MuteMusic(false);
  EXPECT_FALSE(music->Mute());
  EXPECT_EQ(world.PlayLog().size(), 1u);  // unmuting does not restart the music
}

// The service must notice that its music source has gone: MusicSource() reads as null after the
// destroy, and the next music call takes a new one. Pointers to the old source must not be used
// after that.
TEST(AudioService, ADestroyedMusicSourceIsReplacedOnTheNextMusicRequest) {
  AudioWorld world;
  world.service->PlayMusic(world.longClip);
  platform::scene::Destroy(world.service->MusicSource()->gameObject());
  EXPECT_EQ(world.service->MusicSource(), nullptr);
  world.service->MuteMusic(true);
  ASSERT_NE(world.service->MusicSource(), nullptr);
  // The replacement has to be active, not just present.
  EXPECT_TRUE(world.service->MusicSource()->gameObject().ActiveInHierarchy());
}

// Sources, voices and the clock that returns them must all outlive the scene they were started in.
TEST(AudioService, SourcesSurviveASceneLoad) {
  AudioWorld world;
  world.service->PlayMusic(world.longClip);
  world.service->PlaySound(world.halfSecond);
  AudioSource* music = world.service->MusicSource();

  ASSERT_TRUE(world.layers.World().LoadScene(1));
  // Five frames let the load finish and are far shorter than the 0.5 s sound, so both voices
  // should still be there.
  world.layers.Step(5);
  EXPECT_EQ(world.layers.World().ActiveScene().Name(), "Game");
  EXPECT_EQ(world.service->MusicSource(), music);
  EXPECT_TRUE(music->Source().IsPlaying());
  EXPECT_EQ(world.pool->NumActive(), 2);
  EXPECT_EQ(world.Audio().VoiceCount(), 2u);  // neither sound was stopped

  // Brings the sound to 45 frames, 0.75 s, past its end. The source still out is the music's.
  world.layers.Step(kWellAfterHalfSecond);
  EXPECT_EQ(world.pool->NumActive(), 1);  // the sound still returned its source
  EXPECT_EQ(world.pool->NumTotal(), 2);
}

// The two calls differ on purpose in what they take: PlaySound gives up before it asks the pool,
// while PlayMusic still makes sure that its source exists. Both log a warning and play nothing.
TEST(AudioService, ANullClipPlaysNothingAndASoundWithoutOneTakesNoSource) {
  AudioWorld world;
  QuietLog log;
  world.service->PlaySound(nullptr);
  EXPECT_EQ(world.pool->NumActive(), 0);
  world.service->PlayMusic(nullptr);
  EXPECT_NE(world.service->MusicSource(), nullptr);  // still there for the mute switch
  EXPECT_TRUE(world.PlayLog().empty());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[AudioService] PlaySound without a clip"));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[AudioService] PlayMusic without a clip"));
}

// Wired by hand because AudioWorld always uses the default mixer. A missing group costs the
// routing and an error line, but the sound is still played.
TEST(AudioService, AMixerWithoutTheGroupIsLoggedAndTheSourcePlaysUnrouted) {
  // Declared first so that the engine outlives the pool and the service made below.
  testing_support::EngineLayers layers;
  auto pool = AudioSourcePool::Create(1);
  auto bare = platform::audio::AudioMixer::Create("Bare");
  AudioService service(pool, bare);
  QuietLog log;
  service.PlaySound(testing_audio::MakeClip("sounds/test/tick", 0.1));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[AudioService] The mixer 'Bare' has no group matching 'Sound'"));
  ASSERT_EQ(platform::audio::AudioSystem::Current().PlayLog().size(), 1u);
  // An empty group name in the record means that the source had no output group.
  EXPECT_EQ(platform::audio::AudioSystem::Current().PlayLog()[0].group, "");
}

TEST(AudioService, RefusesAMissingCollaboratorByName) {
  testing_support::EngineLayers layers;
  // A pool of size zero is a valid argument, so the one thing wrong in each case is the null.
  auto pool = AudioSourcePool::Create(0);
  auto mixer = platform::audio::AudioMixer::CreateDefault();
  struct Case {
    std::shared_ptr<AudioSourcePool> pool;
    std::shared_ptr<platform::audio::AudioMixer> mixer;
    std::string name;
  };
  for (const Case& c : {Case{nullptr, mixer, "AudioSourcePool"}, Case{pool, nullptr, "AudioMixer"}}) {
    try {
      AudioService service(c.pool, c.mixer);
      ADD_FAILURE() << "accepted without " << c.name;
    } catch (const platform::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), c.name);
    }
  }
}

}  // namespace
}  // namespace game
