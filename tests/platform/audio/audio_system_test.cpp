/*
 * Checks how the audio system picks its back end, and how the SDL mixer back end turns voices into
 * channels and volumes. The first group of tests builds systems on engines with and without a
 * window and reads the choice from the back end's name, the log and SDL's own state. The second
 * keeps one engine, system and world per test on the dummy driver and compares device volumes with
 * the gain. Only one system may exist at a time, so each test must give its system up before the
 * next begins.
 */
#include "platform/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/app/log.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/base/exceptions.h"
#include "platform/render/sdl_context.h"
#include "tests/platform/audio/audio_fixture.h"

namespace platform::audio::testing {
namespace {

// Engines with and without a window; SDL's dummy audio driver stands in for a device, so no test
// ever opens a real one.
class AudioBackendChoice : public ::testing::Test {
 protected:
  // SDL reads this variable when its audio starts, so it has to be set before any system is built.
  // As a base class constructor it also runs ahead of the one in DeviceBackEnd, which builds a
  // system straight away.
  AudioBackendChoice() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }

  std::unique_ptr<app::Engine> MakeEngine(bool headless) {
    app::EngineConfig config;
    config.headless = headless;
    return std::make_unique<app::Engine>(std::make_shared<app::ManualClock>(), config);
  }
};

TEST_F(AudioBackendChoice, HeadlessEngineGetsTheSilentBackEndWithoutTouchingSdl) {
  auto engine = MakeEngine(true);
  LogCapture log;
  AudioSystem audio(*engine);
  EXPECT_TRUE(audio.IsSilent());
  EXPECT_EQ(audio.BackendName(), "silent");
  // SDL_WasInit returns a mask of the subsystems asked about that are running, so 0 means audio is
  // not up.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[AudioSystem] Silent back end"));
}

// The dummy driver counts as no device unless acceptDummyDriver is set. Here nobody asked for a
// device, so the fallback is logged as information; the next test asks for one and gets a warning.
TEST_F(AudioBackendChoice, WindowWithoutARealDeviceFallsBackToSilent) {
  auto engine = MakeEngine(false);
  LogCapture log;
  AudioSystem audio(*engine);
  EXPECT_TRUE(audio.IsSilent());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[AudioSystem] No audio device (the audio driver is \"dummy\""));
  EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the subsystem it tried is closed again";
}

TEST_F(AudioBackendChoice, InsistingOnADeviceThatIsNotThereWarnsAndStaysSilent) {
  auto engine = MakeEngine(true);
  LogCapture log;
  // Asking for a device outright overrides the headless engine's silent default: the system looks
  // for one and warns when that fails.
  AudioSystem audio(*engine, AudioSystemOptions{.output = AudioOutput::Device});
  EXPECT_TRUE(audio.IsSilent());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "[AudioSystem] No audio device"));
}

TEST_F(AudioBackendChoice, OnlyOneSystemAtATime) {
  auto engine = MakeEngine(true);
  EXPECT_EQ(AudioSystem::TryCurrent(), nullptr);
  EXPECT_THROW(AudioSystem::Current(), InvalidOperationException);
  {
    AudioSystem audio(*engine);
    EXPECT_EQ(&AudioSystem::Current(), &audio);
    // The refused second system must leave the first registered, which the next line confirms. A
    // failed constructor must neither take the slot nor clear it.
    EXPECT_THROW(AudioSystem second(*engine), InvalidOperationException);
    EXPECT_EQ(&AudioSystem::Current(), &audio);
  }
  EXPECT_EQ(AudioSystem::TryCurrent(), nullptr);
}

// The device back end on SDL's dummy driver, which takes samples and plays them into nothing.
class DeviceBackEnd : public AudioBackendChoice {
 protected:
  // The order matters: the system and the world both take the engine, so it is built first.
  DeviceBackEnd() : engine(MakeEngine(false)) {
    audio = std::make_unique<AudioSystem>(*engine,
                                          AudioSystemOptions{.output = AudioOutput::Device, .acceptDummyDriver = true});
    world = std::make_unique<scene::World>(*engine);
  }
  ~DeviceBackEnd() override {
    // Released by hand in this order so that sources go while their audio system still exists, and
    // the engine goes last because the other two were built on it.
    world.reset();
    audio.reset();
    engine.reset();
  }
  void SetUp() override {
    // Skipping here keeps the test body from running, which also makes the cast in Device valid:
    // past this point the back end is the SDL one.
    if (audio->IsSilent()) GTEST_SKIP() << "SDL audio does not start here, even on the dummy driver";
  }
  SdlMixerBackend& Device() { return static_cast<SdlMixerBackend&>(audio->Backend()); }
  // The device volume of the one voice playing; -2 when there is not exactly one.
  int OnlyVoiceVolume() {
    // -2 lies outside the range from 0 to MIX_MAX_VOLUME, so a wrong number of voices fails the
    // comparison instead of passing as silence.
    if (audio->VoiceCount() != 1) return -2;
    return Device().ChannelVolume(*audio->FindVoice(audio->Voices().front().id));
  }

  std::unique_ptr<app::Engine> engine;
  std::unique_ptr<AudioSystem> audio;
  std::unique_ptr<scene::World> world;
  std::shared_ptr<AudioMixer> mixer = AudioMixer::CreateDefault();
  // Long enough that no test outlives it in real time, even under the sanitizers.
  std::shared_ptr<AudioClip> longClip = MakeClip("long", 30.0);
};

TEST_F(DeviceBackEnd, PlaysStopsAndSetsTheChannelVolumeFromTheGain) {
  EXPECT_EQ(audio->BackendName(), "sdl_mixer:dummy");
  auto& source = scene::GameObject::Create("Music").AddComponent<AudioSource>();
  source.SetOutputGroup(mixer->FindMatchingGroups("Music").front());
  source.SetClip(longClip);
  source.SetVolume(0.5f);
  source.Play();
  engine->RunFrame();
  EXPECT_TRUE(source.IsPlaying());
  // The gain of 0.5 maps to 64 of SDL_mixer's 128 steps. With the master at 0.5 as well, the gain
  // is 0.25 and the volume 32.
  EXPECT_EQ(OnlyVoiceVolume(), MIX_MAX_VOLUME / 2);

  source.SetMute(true);
  EXPECT_EQ(OnlyVoiceVolume(), 0);
  source.SetMute(false);
  mixer->Master().SetVolume(0.5f);
  engine->RunFrame();
  EXPECT_EQ(OnlyVoiceVolume(), MIX_MAX_VOLUME / 4);

  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  // Muting, volume changes and stopping add no records; only the single Play did.
  EXPECT_EQ(audio->PlayLog().size(), 1u);
}

TEST_F(DeviceBackEnd, ChannelsGrowWhenEverySoundOverlaps) {
  auto& source = scene::GameObject::Create("Sfx").AddComponent<AudioSource>();
  // Four more than the back end starts with, so it has to add channels while all the others are
  // busy.
  const int count = SdlMixerBackend::kInitialChannels + 4;
  for (int i = 0; i < count; ++i) source.PlayOneShot(longClip);
  EXPECT_EQ(audio->VoiceCount(), static_cast<size_t>(count));
  EXPECT_GE(Device().ChannelCount(), count);
  std::vector<int> channels;
  for (const VoiceInfo& v : audio->Voices()) channels.push_back(audio->FindVoice(v.id)->channel);
  // Sorting puts equal channel numbers side by side, which is what adjacent_find needs to catch a
  // channel given out twice.
  std::sort(channels.begin(), channels.end());
  EXPECT_EQ(std::adjacent_find(channels.begin(), channels.end()), channels.end())
      << "each voice has a channel of its own";
  source.Stop();
  EXPECT_EQ(audio->VoiceCount(), 0u);
}

TEST_F(DeviceBackEnd, ClosingTheDeviceLeavesSdlToItsOtherHolders) {
  std::shared_ptr<render::SdlContext> other = render::SdlContext::Acquire();
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // The same order as in the destructor, whose own resets then find empty pointers and do nothing.
  world.reset();
  audio.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_GT(TTF_WasInit(), 0) << "fonts, started by the shared context, are still up";
}

}  // namespace
}  // namespace platform::audio::testing
