// The lives bindings: LivesManager made at container build over the one LivesService, initialised
// and ticked by the container, with network time from its installer.
#include <gtest/gtest.h>

#include "game/core/settings/settings_catalogue.h"
#include "game/economy/lives/lives_manager_installer.h"
#include "game/economy/lives/lives_reasons.h"
#include "game/services/ntp/ntp_service_installer.h"
#include "platform/di/container.h"
#include "tests/game/lives/lives_world.h"

namespace game::testing_lives {
namespace {

using LivesInstallerTest = LivesWorld;

TEST_F(LivesInstallerTest, TheContainerMakesTicksAndDisposesTheLivesManager) {
  Prepare(4, 600.0f);
  WriteCloseRecord(DateTime::NowUtc().SecondsSinceEpoch());
  auto catalogue = std::make_shared<SettingsCatalogue>(nullptr);
  catalogue->Put(settings);

  platform::di::Container container;
  container.Bind<SettingsCatalogue>().FromInstance(catalogue);
  container.Bind<GamePlayDataService>().FromInstance(dataService);
  container.Bind<IAnalyticsService>().FromInstance(analytics);
  container.Install<LivesManagerInstaller>();
  // Network time comes later in the composition root; bindings are resolved at Build.
  container.Install<NTPServiceInstaller>();
  container.Build();
  container.Initialize();

  auto livesManager = container.Resolve<LivesManager>();
  auto livesService = container.Resolve<LivesService>();
  EXPECT_TRUE(livesManager->IsCountdown());
  EXPECT_FALSE(container.Resolve<INTPService>()->IsDateSynchronized());

  int changes = 0;
  platform::ScopedConnection c = livesManager->OnLivesStateChanged.Subscribe([&] { ++changes; });
  platform::app::Time::Mutable().deltaTime = 601.0f;
  container.Tick();
  EXPECT_EQ(LivesCount(), 5);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{1, "restored"}}));

  livesService->DecreaseLives(LivesReasons::GIVE_UP);
  EXPECT_EQ(changes, 2);
  container.Dispose();
  Lives()->SetLivesCount(5);
  EXPECT_EQ(changes, 2) << "disposed: the record no longer reaches the manager";
}

}  // namespace
}  // namespace game::testing_lives
