// The audio and vibration installers over a container with the game's content folder, as the
// composition root runs them, and the settings file of the sound-effect service.
#include <gtest/gtest.h>

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_manager_installer.h"
#include "game/core/audio/audio_service.h"
#include "game/core/audio/audio_service_installer.h"
#include "game/core/audio/audio_service_settings.h"
#include "game/core/settings/settings_catalogue.h"
#include "game/core/vibration/vibration_manager.h"
#include "game/core/vibration/vibration_manager_installer.h"
#include "game/core/vibration/vibration_service.h"
#include "game/core/vibration/vibration_service_installer.h"
#include "platform/json/json_error.h"
#include "tests/game/core/audio/audio_world.h"
#include "tests/support/first_launch_writers.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

// Fixture for the installer tests: it binds what the installers expect to find (content, settings
// catalogue, saved game data) and leaves each test to install, build and resolve. The constructor
// body runs after the member initialisers below, so content and store already exist when it binds
// them.
class AudioInstallersTest : public ::testing::Test {
 protected:
  AudioInstallersTest() {
    container.Bind<platform::content::ContentStore>().FromInstance(content);
    // The catalogue is read from the same content store that is bound above, so the numbers the
    // tests expect come from the game's own settings files.
    container.Bind<SettingsCatalogue>().FromInstance(SettingsCatalogue::Load(content));
    // Both documents share one memory store that starts empty, so each test sees the state of a
    // new player.
    auto fast = std::make_shared<GameFastData>(store);
    auto data = std::make_shared<GamePlayData>(store, testing_support::CodeDefaultFirstLaunchWriters());
    container.Bind<GamePlayDataService>().FromInstance(std::make_shared<GamePlayDataService>(fast, data));
  }

  // Declared first and so destroyed last: the container, declared at the end, lets go of its
  // services while the engine layers are still up.
  testing_support::EngineLayers layers;
  std::shared_ptr<platform::content::ContentStore> content =
      std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR);
  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  platform::di::Container container;
};

// Walks the start-up in its two steps: Build constructs the objects in silence, and Initialize is
// what makes the manager start the music. Code that expects sound between the two calls gets none.
TEST_F(AudioInstallersTest, BuildMakesTheServiceOverAPoolFromItsSettingsAndInitializeStartsTheMainMusic) {
  container.Install<AudioManagerInstaller>();
  container.Install<AudioServiceInstaller>();
  container.Build();
  auto& audio = platform::audio::AudioSystem::Current();
  EXPECT_TRUE(audio.PlayLog().empty());  // nothing plays before the initialise step

  container.Initialize();
  ASSERT_EQ(audio.PlayLog().size(), 1u);
  EXPECT_EQ(audio.PlayLog()[0].clip, "sounds/music/music_main");
  EXPECT_EQ(audio.PlayLog()[0].group, "Master/Music");
  EXPECT_TRUE(audio.PlayLog()[0].mute);  // audio.json: EnableMusicOnStart false seeds a new player
  // The muted music still holds a voice, which is what lets a later unmute be heard without a
  // restart.
  ASSERT_EQ(audio.Voices().size(), 1u);
  EXPECT_TRUE(audio.Voices()[0].loop);  // looping goes on after the start, on the playing voice

  EXPECT_FALSE(container.HasBinding<AudioService>());  // only as IAudioService
  // The pool is reached through the concrete class, while the container hands out the interface.
  // The cast is unchecked, so it holds just as long as the installer binds an AudioService.
  auto service = std::static_pointer_cast<AudioService>(container.Resolve<IAudioService>());
  EXPECT_EQ(service->AudioFactory().InitialSize(), 2);  // audio_service.json
  // The music already holds one of the two sources here, and the pool has not had to grow for it.
  EXPECT_EQ(service->AudioFactory().NumTotal(), 2);

  auto manager = container.Resolve<AudioManager>();
  EXPECT_TRUE(manager->IsCanSound());
  EXPECT_FALSE(manager->IsCanMusic());
  EXPECT_EQ(container.Resolve<AudioSettings>()->TapSound, "sounds/ui/tap");
  // Goes the way a button tap would: the key from the settings, the clip from the library, then
  // the manager. Sound is on while music is off, so the two switches are independent.
  manager->PlaySound(container.Resolve<platform::audio::AudioClipLibrary>()->Get(manager->Settings().TapSound));
  EXPECT_EQ(audio.PlayLog().back().clip, "sounds/ui/tap");
  EXPECT_EQ(audio.PlayLog().back().group, "Master/Sound");
  container.Dispose();
}

// The audio installers must respect a clip library that is already bound. A second one would split
// the clips between two objects.
TEST_F(AudioInstallersTest, ALibraryBoundBeforeIsKept) {
  // A plain address for the identity check at the end; it owns nothing. The inner scope drops the
  // test's own shared pointer, so the container has to keep the library alive.
  platform::audio::AudioClipLibrary* ours = nullptr;
  {
    auto library = std::make_shared<platform::audio::AudioClipLibrary>(*content);
    ours = library.get();
    container.Bind<platform::audio::AudioClipLibrary>().FromInstance(library);
  }
  container.Install<AudioManagerInstaller>();
  container.Install<AudioServiceInstaller>();
  container.Build();
  EXPECT_EQ(container.Resolve<platform::audio::AudioClipLibrary>().get(), ours);
}

// The haptics object is bound before the installers run, so the test can read the log of the very
// object the service plays on.
TEST_F(AudioInstallersTest, VibrationServiceIsMadeAtBuildAndTheManagerOnFirstUse) {
  auto haptics = std::make_shared<platform::haptics::Haptics>();
  container.Bind<platform::haptics::Haptics>().FromInstance(haptics);
  container.Install<VibrationServiceInstaller>();
  container.Install<VibrationManagerInstaller>();
  container.Build();
  EXPECT_FALSE(container.HasBinding<VibrationService>());
  auto manager = container.Resolve<VibrationManager>();
  // A second resolve must give the same manager, not a new one.
  EXPECT_EQ(container.Resolve<VibrationManager>(), manager);
  manager->Vibrate();  // audio.json: EnableVibrationOnStart true
  ASSERT_EQ(haptics->PlayedLog().size(), 1u);
}

// No haptics object is bound here. Resolving it afterwards and finding one entry in its log shows
// that the service plays on the same instance the container hands out.
TEST_F(AudioInstallersTest, WithoutAHapticsBindingTheInstallerBindsOne) {
  container.Install<VibrationServiceInstaller>();
  container.Install<VibrationManagerInstaller>();
  container.Build();
  container.Resolve<VibrationManager>()->Vibrate();
  EXPECT_EQ(container.Resolve<platform::haptics::Haptics>()->PlayedLog().size(), 1u);
}

// Three inputs cover the pool size: 5 is taken as given, a missing key falls back to 2, and -1
// throws instead of reaching the pool.
TEST(AudioServiceSettings, ANegativePoolSizeFailsTheLoadWithFileAndPath) {
  // Just a label for error messages: the readers below parse the literal strings and do not open
  // this file.
  const std::string source = "content/settings/audio_service.json";
  platform::json::ObjectReader good(platform::json::Json::parse(R"({"PoolSize": 5})"), source);
  EXPECT_EQ(AudioServiceSettings::Read(good).PoolSize, 5);
  platform::json::ObjectReader absent(platform::json::Json::parse("{}"), source);
  EXPECT_EQ(AudioServiceSettings::Read(absent).PoolSize, 2);

  platform::json::ObjectReader bad(platform::json::Json::parse(R"({"PoolSize": -1})"), source);
  try {
    AudioServiceSettings::Read(bad);
    FAIL() << "a negative pool size was accepted";
  } catch (const platform::json::JsonError& e) {
    // The message must carry both the file and the path of the key, so that whoever edits the
    // settings can find the bad value.
    EXPECT_NE(std::string(e.what()).find(source), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("/PoolSize"), std::string::npos) << e.what();
  }
}

// The same result as the first test, but through the whole game's own start instead of a
// hand-filled container.
TEST(AudioStartUp, TheWholeGamePlaysTheMainMusicMutedForANewPlayer) {
  testing_support::HeadlessGame game;
  game.Start();
  auto manager = game.Resolve<AudioManager>();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->IsCanMusic());
  auto service = std::static_pointer_cast<AudioService>(game.Resolve<IAudioService>());
  ASSERT_NE(service->MusicSource(), nullptr);
  // Mute and playing are separate states: the source is silent for the new player and yet runs.
  EXPECT_TRUE(service->MusicSource()->Mute());
  EXPECT_TRUE(service->MusicSource()->Source().IsPlaying());
  // Thirty frames give the menu scene time to load, which would end the music if its source
  // belonged to the scene being left.
  game.Step(30);
  EXPECT_TRUE(service->MusicSource()->Source().IsPlaying());  // the menu load did not stop it
}

}  // namespace
}  // namespace game
