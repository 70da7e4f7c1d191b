/*
 * Drives audio sources frame by frame and checks which sounds play, for how long and how loud. The
 * fixture supplies the engine, the audio system and the mixer, and the tests move time on only
 * with Frames. Playing a clip or a one-shot gives the audio system a voice, so tests look at both
 * ends: the source's own answers, and the system's voices and play log. A source keeps at most one
 * voice for its clip, while one-shots pile up beside it.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "tests/platform/audio/audio_fixture.h"

namespace platform::audio::testing {
namespace {

// Frames of the fixture's engine are 1/60 s, so a 0.5 s clip lasts exactly 30 frames.
class AudioSourceTest : public AudioTest {
 protected:
  std::shared_ptr<AudioClip> half = MakeClip("half", 0.5);
  // At 1/60 s a frame this clip lasts 6 frames, which is where the Frames(6) calls below come
  // from.
  std::shared_ptr<AudioClip> tenth = MakeClip("tenth", 0.1);
};

TEST_F(AudioSourceTest, OneShotPlaysForItsLengthOfScaledTimeThenEnds) {
  AudioSource& source = MakeSource("Sfx");
  source.PlayOneShot(half);
  EXPECT_TRUE(source.IsPlaying());
  // One frame short of the end: 29/60 s is about 0.483 s of a 0.5 s clip. The tolerance on the
  // time leaves room for rounding as frame times add up.
  Frames(29);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(OnlyVoice().time, 29.0 / 60.0, 1e-5);
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, TimeScaleZeroHoldsASoundUntilTimeRunsAgain) {
  AudioSource& source = MakeSource("Sfx");
  source.PlayOneShot(half);
  Frames(10);
  app::Time::SetTimeScale(0.0f);
  // 600 frames are 10 s of unscaled time, twenty times the clip, so a voice that ignored the time
  // scale would be long gone.
  Frames(600);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(OnlyVoice().time, 10.0 / 60.0, 1e-5);

  app::Time::SetTimeScale(2.0f);  // the remaining 20 frames of sound pass in 10
  Frames(9);
  EXPECT_TRUE(source.IsPlaying());
  Frames(1);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, WindowWithoutFocusHoldsSounds) {
  AudioSource& source = MakeSource("Sfx");
  source.PlayOneShot(tenth);
  engine->SetFocused(false);
  // 60 frames are ten times the clip's length. After focus returns, the clip ends within its
  // normal 6 frames.
  Frames(60);
  EXPECT_TRUE(source.IsPlaying());
  engine->SetFocused(true);
  Frames(6);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PausedSystemHoldsSounds) {
  AudioSource& source = MakeSource("Sfx");
  source.PlayOneShot(tenth);
  // This pause belongs to the audio system alone; the engine keeps running frames and the time
  // scale stays as it was.
  audio->SetPaused(true);
  Frames(60);
  EXPECT_TRUE(source.IsPlaying());
  audio->SetPaused(false);
  Frames(6);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, LoopingClipNeverEndsAndItsTimeWrapsAround) {
  AudioSource& music = MakeSource("Music", "Music");
  music.SetClip(tenth);
  music.SetLoop(true);
  music.Play();
  // 1800 frames are 30 s, or 300 passes of the clip, so the position has to wrap instead of
  // growing.
  Frames(60 * 30);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_GE(music.Time(), 0.0);
  EXPECT_LT(music.Time(), 0.1);
}

TEST_F(AudioSourceTest, LoopSwitchedOnAfterPlayKeepsTheClipGoingAndOffLetsItEnd) {
  AudioSource& music = MakeSource("Music", "Music");
  music.SetClip(tenth);
  music.Play();
  // The loop flag must be read while the voice plays, not fixed at Play. 120 frames are 20 clip
  // lengths, so a fixed flag would have ended the sound early on.
  music.SetLoop(true);  // the order the game's music service uses
  Frames(120);
  EXPECT_TRUE(music.IsPlaying());

  music.SetLoop(false);
  // With looping off, at most one clip length is left to play, which is 6 frames.
  Frames(6);
  EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsNeverLoopAndOverlapTheClip) {
  AudioSource& source = MakeSource("Sfx");
  // The source's loop flag reaches only the voice of its clip. Of the three voices, the two
  // one-shots end after 6 frames although the flag is on.
  source.SetLoop(true);
  source.SetClip(half);
  source.Play();
  source.PlayOneShot(tenth);
  source.PlayOneShot(tenth);
  EXPECT_EQ(audio->VoiceCount(), 3u);
  Frames(6);
  EXPECT_EQ(audio->VoiceCount(), 1u);
  EXPECT_TRUE(source.IsPlaying()) << "the looping clip still plays";
  EXPECT_EQ(source.Clip(), half) << "a one-shot leaves the clip alone";
}

TEST_F(AudioSourceTest, MutedSourcePlaysSilentlyAndEndsOnTime) {
  AudioSource& source = MakeSource("Sfx");
  source.SetMute(true);
  source.PlayOneShot(tenth);
  // Mute brings the gain to 0 but keeps the voice, so its time runs on and the sound still ends
  // after 6 frames.
  EXPECT_FLOAT_EQ(OnlyVoice().gain, 0.0f);
  EXPECT_TRUE(source.IsPlaying());

  source.SetMute(false);
  EXPECT_FLOAT_EQ(OnlyVoice().gain, 1.0f) << "unmuting reaches the playing sound at once";
  Frames(6);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, GainMultipliesVolumeOneShotScaleAndGroupsAndFollowsGroupChangesNextFrame) {
  AudioSource& source = MakeSource("Sfx");
  source.SetVolume(0.5f);
  mixer->Master().SetVolume(0.5f);
  source.PlayOneShot(half, 0.5f);
  // Source volume, one-shot scale and master volume are each 0.5, and 0.5 * 0.5 * 0.5 = 0.125.
  EXPECT_FLOAT_EQ(OnlyVoice().gain, 0.125f);

  mixer->FindMatchingGroups("Sound").front()->SetMute(true);
  // A change made on a group reaches the voices with the next frame, so one has to run before the
  // gain is read.
  Frames(1);
  EXPECT_FLOAT_EQ(OnlyVoice().gain, 0.0f);
  EXPECT_TRUE(source.IsPlaying());

  // The Music group is not muted and has full volume, so the gain returns to 0.125 without a frame
  // in between.
  source.SetOutputGroup(mixer->FindMatchingGroups("Music").front());
  EXPECT_FLOAT_EQ(OnlyVoice().gain, 0.125f) << "a new group applies at once";
}

TEST_F(AudioSourceTest, PlayLogRecordsEveryStartWithWhatItWasPlayedThrough) {
  AudioSource& music = MakeSource("MusicSource", "Music");
  AudioSource& sfx = MakeSource("SfxSource");
  music.SetClip(half);
  music.SetLoop(true);
  music.SetMute(true);
  // Two frames go by before the first start so that the recorded frame number differs from zero.
  Frames(2);
  music.Play();
  sfx.SetVolume(0.8f);
  sfx.PlayOneShot(tenth, 0.5f);

  const std::vector<PlayRecord>& log = audio->PlayLog();
  // An assertion that stops the test, because the lines below index into the log.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].clip, "half");
  EXPECT_EQ(log[0].source, "MusicSource");
  EXPECT_EQ(log[0].group, "Master/Music");
  EXPECT_EQ(log[0].kind, PlayKind::Play);
  EXPECT_TRUE(log[0].loop);
  EXPECT_TRUE(log[0].mute);
  EXPECT_EQ(log[0].frame, 2);
  EXPECT_EQ(log[1].clip, "tenth");
  EXPECT_EQ(log[1].group, "Master/Sound");
  EXPECT_EQ(log[1].kind, PlayKind::OneShot);
  EXPECT_FALSE(log[1].loop);
  EXPECT_FALSE(log[1].mute);
  // The record holds the source volume times the one-shot scale: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(log[1].volume, 0.4f);

  Frames(60);
  EXPECT_EQ(audio->PlayLog().size(), 2u) << "ending is not a start";
  audio->ClearPlayLog();
  EXPECT_TRUE(audio->PlayLog().empty());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipAndSetClipStopsIt) {
  AudioSource& source = MakeSource("Sfx");
  source.SetClip(half);
  source.Play();
  Frames(20);
  // Playing again replaces the clip's voice instead of adding one. Had the old voice carried on
  // from frame 20, it would end 10 frames later, so still playing after 29 more proves the
  // restart.
  source.Play();
  EXPECT_EQ(audio->VoiceCount(), 1u);
  EXPECT_DOUBLE_EQ(source.Time(), 0.0);
  Frames(29);
  EXPECT_TRUE(source.IsPlaying());

  source.PlayOneShot(half);
  // A different clip stops the voice of the old one at once, and the new clip does not start by
  // itself: the one voice left is the one-shot.
  source.SetClip(tenth);
  ASSERT_EQ(audio->VoiceCount(), 1u) << "the one-shot goes on";
  EXPECT_EQ(OnlyVoice().kind, PlayKind::OneShot);
  source.SetClip(tenth);  // the same clip again changes nothing
  EXPECT_EQ(audio->VoiceCount(), 1u);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
  AudioSource& source = MakeSource("Sfx");
  source.SetClip(half);
  source.Play();
  source.PlayOneShot(half);
  source.PlayOneShot(tenth);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio->VoiceCount(), 0u);
  EXPECT_DOUBLE_EQ(source.Time(), 0.0);
}

TEST_F(AudioSourceTest, SourcesStopWhenDisabledDeactivatedOrDestroyed) {
  struct Case {
    const char* what;
    std::function<void(AudioSource&)> act;
  };
  const Case cases[] = {
      {"component disabled", [](AudioSource& s) { s.SetEnabled(false); }},
      {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
      {"object destroyed", [](AudioSource& s) { scene::Destroy(s.gameObject()); }},
      {"component destroyed", [](AudioSource& s) { scene::Destroy(s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AudioSource& source = MakeSource("Sfx");
    source.SetClip(half);
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(half);
    c.act(source);
    // Counted before any frame runs, so the voices must go during the action itself. The source is
    // not touched after the action, since two of the rows destroy it.
    EXPECT_EQ(audio->VoiceCount(), 0u);
    Frames(1);
  }
}

TEST_F(AudioSourceTest, InactiveSourceOrMissingClipPlaysNothingAndSaysWhy) {
  LogCapture log;
  AudioSource& source = MakeSource("Quiet");
  source.Play();
  source.PlayOneShot(nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AudioSource] Play on 'Quiet': the source has no clip"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AudioSource] PlayOneShot on 'Quiet' was given no clip"));

  source.SetClip(half);
  source.gameObject().SetActive(false);
  source.Play();
  source.PlayOneShot(half);
  // Play and PlayOneShot each log this reason once. A refused start leaves neither a voice nor a
  // play record.
  EXPECT_EQ(log.Count("the source is not active and enabled"), 2u);
  EXPECT_EQ(audio->VoiceCount(), 0u);
  EXPECT_TRUE(audio->PlayLog().empty());
}

TEST_F(AudioSourceTest, PlayingWithoutAnAudioSystemIsAWiringMistake) {
  AudioSource& source = MakeSource("Sfx");
  source.SetClip(half);
  audio.reset();
  EXPECT_THROW(source.Play(), InvalidOperationException);
  EXPECT_THROW(source.PlayOneShot(half), InvalidOperationException);
  EXPECT_FALSE(source.IsPlaying());
  // Unlike the calls that start a sound, Stop needs no audio system, so a source that outlives its
  // system can still be stopped.
  EXPECT_NO_THROW(source.Stop());
}

TEST_F(AudioSourceTest, SourceOutlivingItsSystemReadsNotPlayingUnderTheNextOne) {
  AudioSource& source = MakeSource("Sfx");
  source.SetClip(half);
  source.SetLoop(true);
  source.Play();
  audio.reset();
  EXPECT_FALSE(source.IsPlaying());

  // The old system has to be gone first, because a second one cannot be built beside it. If its
  // voice ids started over, the stale id in the first source could match Other's voice.
  audio = std::make_unique<AudioSystem>(*engine, AudioSystemOptions{.output = AudioOutput::Silent});
  AudioSource& other = MakeSource("Other");
  other.PlayOneShot(half);
  EXPECT_FALSE(source.IsPlaying()) << "voice ids are never reused";
  EXPECT_TRUE(other.IsPlaying());
}

TEST_F(AudioSourceTest, EmptyClipEndsOnTheNextFrameUnlessItLoops) {
  // No samples means a length of zero, the edge case for wrapping a loop position: there is no
  // length to wrap by, yet the looping voice must live on.
  auto empty = AudioClip::Create("empty", PcmData{kRate, 1, {}});
  AudioSource& once = MakeSource("Once");
  AudioSource& loop = MakeSource("Loop");
  once.PlayOneShot(empty);
  loop.SetClip(empty);
  loop.SetLoop(true);
  loop.Play();
  Frames(1);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(loop.IsPlaying());
}

}  // namespace
}  // namespace platform::audio::testing
