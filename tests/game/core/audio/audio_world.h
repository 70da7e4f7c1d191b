#pragma once
// The engine on a manual clock with a memory store, the game document over it, and the audio and
// vibration services wired by hand as their installers wire them. Clips are made in memory with
// lengths that leave a wide margin of frames either side of their end.
#include <memory>
#include <string>
#include <vector>

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_service.h"
#include "game/core/audio/audio_source_pool.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "platform/app/log.h"
#include "platform/app/time.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_system.h"
#include "platform/content/content_store.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/engine_layers.h"
#include "tests/support/first_launch_writers.h"

namespace game::testing_audio {

// A LogCapture that keeps the console quiet, for tests that expect warning or error lines.
class QuietLog : public platform::LogCapture {
 public:
  QuietLog() { platform::Log::SetConsoleEnabled(false); }
  ~QuietLog() { platform::Log::SetConsoleEnabled(true); }
};

inline std::shared_ptr<platform::audio::AudioClip> MakeClip(const std::string& name, double seconds) {
  platform::audio::PcmData pcm;
  pcm.sampleRate = 1000;
  pcm.channels = 1;
  pcm.samples.assign(static_cast<size_t>(seconds * pcm.sampleRate), int16_t{0});
  return platform::audio::AudioClip::Create(name, std::move(pcm));
}

struct AudioWorld {
  explicit AudioWorld(int poolSize = 2) {
    pool = AudioSourcePool::Create(poolSize);
    service = std::make_shared<AudioService>(pool, mixer);
  }
  ~AudioWorld() { platform::app::Time::SetTimeScale(1.0f); }

  std::shared_ptr<GamePlayDataService> StartStorage() {
    auto fast = std::make_shared<GameFastData>(store);
    auto data = std::make_shared<GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters());
    gamePlayDataService = std::make_shared<GamePlayDataService>(fast, data);
    return gamePlayDataService;
  }

  // The manager over a freshly loaded document whose switches are set before anyone reads them.
  std::shared_ptr<AudioManager> MakeManager(bool sound, bool music, bool vibration) {
    if (!gamePlayDataService) StartStorage();
    SetPreferences(sound, music, vibration);
    return std::make_shared<AudioManager>(settings, service, gamePlayDataService, clips);
  }

  void SetPreferences(bool sound, bool music, bool vibration) {
    Preferences().SetData(std::make_shared<storage::PreferencesData>(sound, music, vibration));
  }
  storage::RecordSlot<storage::PreferencesData>& Preferences() {
    return gamePlayDataService->GamePlayData()->StorageData().Preferences();
  }

  platform::audio::AudioSystem& Audio() { return platform::audio::AudioSystem::Current(); }
  const std::vector<platform::audio::PlayRecord>& PlayLog() { return Audio().PlayLog(); }

  testing_support::EngineLayers layers;
  std::shared_ptr<platform::audio::AudioMixer> mixer = platform::audio::AudioMixer::CreateDefault();
  std::shared_ptr<AudioSourcePool> pool;
  std::shared_ptr<AudioService> service;

  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  std::shared_ptr<GamePlayDataService> gamePlayDataService;
  std::shared_ptr<platform::content::ContentStore> content =
      std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR);
  std::shared_ptr<platform::audio::AudioClipLibrary> clips =
      std::make_shared<platform::audio::AudioClipLibrary>(*content);
  std::shared_ptr<AudioSettings> settings = [] {
    auto s = std::make_shared<AudioSettings>();
    s->Music = "sounds/music/music_main";
    return s;
  }();

  std::shared_ptr<platform::audio::AudioClip> halfSecond = MakeClip("sounds/test/half", 0.5);
  std::shared_ptr<platform::audio::AudioClip> longClip = MakeClip("sounds/test/long", 2.0);
};

}  // namespace game::testing_audio
