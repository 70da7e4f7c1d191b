// VibrationManager and VibrationService over the haptics library's log.
#include <gtest/gtest.h>

#include "game/core/vibration/vibration_manager.h"
#include "game/core/vibration/vibration_service.h"
#include "platform/base/exceptions.h"
#include "platform/haptics/haptics.h"
#include "tests/game/core/audio/audio_world.h"

namespace game {
namespace {

using platform::haptics::HapticType;

// AudioWorld with the vibration objects added. The service member here hides the base's audio
// service of the same name: world.service is the vibration service in these tests, while the
// base's own methods still use the audio one.
struct VibrationWorld : testing_audio::AudioWorld {
  VibrationWorld() {
    // Must come before the manager is made, because the data service is null until then and the
    // manager refuses a null one.
    StartStorage();
    manager = std::make_shared<VibrationManager>(gamePlayDataService, service);
  }
  // Declared before service, whose initialiser passes it on.
  std::shared_ptr<platform::haptics::Haptics> haptics = std::make_shared<platform::haptics::Haptics>();
  std::shared_ptr<VibrationService> service = std::make_shared<VibrationService>(haptics);
  std::shared_ptr<VibrationManager> manager;
};

// Sound and music are on, so the silence comes from the vibration switch alone.
TEST(VibrationManager, WithTheVibrationSwitchOffVibrateDoesNothing) {
  VibrationWorld world;
  world.SetPreferences(true, true, /*vibration=*/false);
  platform::LogCapture log;
  world.manager->Vibrate();
  EXPECT_TRUE(world.haptics->PlayedLog().empty());
  EXPECT_FALSE(log.Contains("[Haptics]"));

  world.Preferences().SetData(nullptr);  // no record reads as off too
  world.manager->Vibrate();
  EXPECT_TRUE(world.haptics->PlayedLog().empty());
}

TEST(VibrationManager, WithTheSwitchOnVibrateGivesOneHeavyImpact) {
  VibrationWorld world;
  world.SetPreferences(false, false, /*vibration=*/true);
  platform::LogCapture log;
  world.manager->Vibrate();
  ASSERT_EQ(world.haptics->PlayedLog().size(), 1u);
  EXPECT_EQ(world.haptics->PlayedLog()[0].type, HapticType::HeavyImpact);
  EXPECT_TRUE(log.Contains("[Haptics] HeavyImpact"));

  // The manager reads the switch on each call, so an edit of the record works at once and the
  // count stays at one.
  world.Preferences().GetData()->Vibration = false;  // switched off in the settings dialog
  world.manager->Vibrate();
  EXPECT_EQ(world.haptics->PlayedLog().size(), 1u);
}

// The service knows no switch: it plays what it is given. The player's choice is applied in the
// manager.
TEST(VibrationService, PlaysTheGivenTypeAndAHeavyImpactByDefault) {
  auto haptics = std::make_shared<platform::haptics::Haptics>();
  VibrationService service(haptics);
  service.Vibrate(HapticType::Success);
  service.Vibrate();
  ASSERT_EQ(haptics->PlayedLog().size(), 2u);
  EXPECT_EQ(haptics->PlayedLog()[0].type, HapticType::Success);
  EXPECT_EQ(haptics->PlayedLog()[1].type, HapticType::HeavyImpact);
}

TEST(VibrationManager, RefusesAMissingCollaboratorByName) {
  VibrationWorld world;
  // Runs one constructor and gives back the name carried by the exception, or a marker text if
  // nothing was thrown. Both returns must have the same type for the lambda's result to be
  // deduced, hence the explicit std::string.
  const auto named = [](auto make) {
    try {
      make();
    } catch (const platform::ArgumentNullException& e) {
      return e.ParamName();
    }
    return std::string("(accepted)");
  };
  EXPECT_EQ(named([&] { VibrationManager m(nullptr, world.service); }), "GamePlayDataService");
  // The name reported is that of the interface the manager depends on, not of the concrete
  // service.
  EXPECT_EQ(named([&] { VibrationManager m(world.gamePlayDataService, nullptr); }), "IVibrationService");
  EXPECT_EQ(named([] { VibrationService s(nullptr); }), "Haptics");
}

}  // namespace
}  // namespace game
