/*
 * Gives audio tests sample data computed in memory, WAV files in a temporary folder, and an engine
 * that moves on only when a test runs a frame. MakeClip feeds both direct playback and
 * ScratchContent, which encodes the same samples to disk. AudioTest builds its parts in dependency
 * order and takes them down in reverse, because the audio system and the world both refer to the
 * engine.
 */
#pragma once
// A headless engine with a World, a silent AudioSystem, a default mixer and a scratch content
// folder; clips of exact lengths for timing tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/app/time.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/content/content_store.h"
#include "platform/scene/core.h"

namespace platform::audio::testing {

namespace fs = std::filesystem;

inline constexpr int kRate = 22050;

// A clip of `seconds`, a quiet ramp so the samples are not all alike.
inline std::shared_ptr<AudioClip> MakeClip(const std::string& name, double seconds, int rate = kRate,
                                           int channels = 1) {
  PcmData pcm;
  pcm.sampleRate = rate;
  pcm.channels = channels;
  // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number does
  // not lose one. A quarter second at 22050 is 5512.5 and becomes 5513 frames. The length must not
  // be negative.
  const size_t frames = static_cast<size_t>(seconds * rate + 0.5);
  pcm.samples.resize(frames * static_cast<size_t>(channels));
  // Climbs from -5000 to 4950 in steps of 50 and starts over after 200 samples. The index runs
  // across channels, so in a stereo clip the first frame holds -5000 and -4950.
  for (size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = static_cast<int16_t>((i % 200) * 50 - 5000);
  return AudioClip::Create(name, std::move(pcm));
}

inline void WriteFile(const fs::path& file, const std::string& bytes) {
  // Keys contain slashes, so the folders above the file have to exist before it can be opened.
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A content folder of its own per test, removed afterwards.
class ScratchContent {
 public:
  // Must be created inside a running test, because the folder is named after it. The process id
  // keeps test programs running side by side apart.
  ScratchContent() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      // Parameterised tests have slashes in their names, which would otherwise turn the one folder
      // into several nested ones.
      if (c == '/') c = '_';
    }
    _root = fs::temp_directory_path() / ("hideaway_audio_" + std::to_string(::getpid()) + "_" + name);
    // Clears what an earlier run with the same process id may have left, so the test starts with
    // an empty folder.
    fs::remove_all(_root);
    fs::create_directories(_root);
  }
  ~ScratchContent() {
    std::error_code ignored;
    // The overload with an error code does not throw on a file system error, which would end the
    // program if it left a destructor.
    fs::remove_all(_root, ignored);
  }
  const fs::path& Root() const { return _root; }
  void WriteClip(const std::string& key, double seconds, int rate = kRate) {
    // The key becomes a path below the root: "sounds/a" is written to sounds/a.wav.
    WriteFile(_root / (key + ".wav"), EncodeWav(MakeClip(key, seconds, rate)->Pcm()));
  }

 private:
  fs::path _root;
};

class AudioTest : public ::testing::Test {
 protected:
  AudioTest()
      : clock(std::make_shared<app::ManualClock>()),
        engine(std::make_unique<app::Engine>(clock, app::EngineConfig{})),
        audio(std::make_unique<AudioSystem>(*engine, AudioSystemOptions{.output = AudioOutput::Silent})),
        world(std::make_unique<scene::World>(*engine)),
        mixer(AudioMixer::CreateDefault()) {
    world->SetHookErrorPolicy(scene::HookErrorPolicy::Rethrow);
  }
  ~AudioTest() override {
    // The time scale is static and outlives the engine, so a test that changed it would otherwise
    // affect the next one.
    app::Time::SetTimeScale(1.0f);
    // The order matters: the world goes before the audio system, and both go before the engine
    // they were built on.
    world.reset();
    audio.reset();
    engine.reset();
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }
  // The one voice playing; a failure, and an empty record, when there is not exactly one.
  VoiceInfo OnlyVoice() const {
    std::vector<VoiceInfo> voices = audio->Voices();
    if (voices.size() != 1) {
      // Records a failure without stopping the test, which is why a value still has to be
      // returned.
      ADD_FAILURE() << voices.size() << " voices play, not one";
      return {};
    }
    return voices.front();
  }
  AudioSource& MakeSource(const std::string& name, std::string_view group = "Sound") {
    auto& source = scene::GameObject::Create(name).AddComponent<AudioSource>();
    // The group must match something in the mixer, since front() on an empty result is undefined.
    // An empty name skips this and leaves the source without a group set here.
    if (!group.empty()) source.SetOutputGroup(mixer->FindMatchingGroups(group).front());
    return source;
  }

  // Members are initialised in the order declared here, whatever order the constructor lists, so
  // the clock must stay ahead of the engine and the engine ahead of the audio system and the
  // world.
  std::shared_ptr<app::ManualClock> clock;
  std::unique_ptr<app::Engine> engine;
  std::unique_ptr<AudioSystem> audio;
  std::unique_ptr<scene::World> world;
  std::shared_ptr<AudioMixer> mixer;
};

}  // namespace platform::audio::testing
