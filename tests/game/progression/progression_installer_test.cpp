/*
 * Wires both progression installers into a real container with the shipped settings and checks the
 * result from outside. Stars added through the manager must reach the progression service, which
 * raises OnChanged and moves to the next room, until the container is disposed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/core/settings/settings_catalogue.h"
#include "game/level/progression/progression_manager_installer.h"
#include "game/level/progression/regular_level_progression_service.h"
#include "game/level/progression/stars_manager_installer.h"
#include "game/level/progression/stars_progression_service.h"
#include "platform/content/content_store.h"
#include "platform/di/container.h"
#include "tests/game/progression/progression_fixture.h"

namespace game {
namespace {

using progression_test::SavedRecords;

TEST(ProgressionManagerInstaller, TheShippedRangesReachBothServicesAndFiveWinsOpenTheKitchen) {
  SavedRecords records;
  platform::di::Container container;
  // Loaded from the real content directory, so editing the shipped ranges can change the numbers
  // and image paths expected below.
  container.Bind<SettingsCatalogue>().FromInstance(
      SettingsCatalogue::Load(std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR)));
  // Bound as existing instances, so the services work on the storage that records owns.
  container.Bind<GamePlayDataService>().FromInstance(records.service);
  container.Bind<GameManager>().FromInstance(records.gameManager);
  container.Install<ProgressionManagerInstaller>();
  container.Install<StarsManagerInstaller>();
  container.Build();
  container.Initialize();

  auto levels = container.Resolve<RegularLevelProgressionService>();
  auto stars = container.Resolve<StarsProgressionService>();
  EXPECT_EQ(levels->GetProgressIndex(), 0);
  EXPECT_EQ(levels->MaxProgress(), 3);
  EXPECT_EQ(stars->MaxCount(), 10);
  EXPECT_TRUE(stars->IsStuffTabLocked());
  EXPECT_EQ(stars->GetCurrentImage(), "sprites/rooms/kitchen_polaroid");
  // The range lists are given only to their services.
  EXPECT_THROW(container.Resolve<ProgressionSettings>(), platform::di::ResolveException);
  EXPECT_THROW(container.Resolve<StuffProgressionSettings>(), platform::di::ResolveException);

  int changes = 0;
  platform::ScopedConnection c = stars->OnChanged.Subscribe([&] { ++changes; });
  auto manager = container.Resolve<StarsManager>();
  // Each call must raise exactly one change; the fifth unlocks the tab.
  for (int win = 0; win < 5; ++win) manager->IncreaseStars("win", false);
  EXPECT_EQ(changes, 5);
  EXPECT_FALSE(stars->IsStuffTabLocked());
  EXPECT_TRUE(stars->IsProgressCompleted());
  // The kitchen was the current image before the wins; completing its range makes it the last one
  // and the garden the current one.
  EXPECT_EQ(stars->GetLastImage(), "sprites/rooms/kitchen_polaroid");
  EXPECT_EQ(stars->GetCurrentImage(), "sprites/rooms/garden_polaroid");

  container.Dispose();
  // The manager is still held here and can be called after disposal; the count staying at 5 shows
  // that the service no longer passes changes on.
  manager->IncreaseStars("win", false);
  EXPECT_EQ(changes, 5);
}

}  // namespace
}  // namespace game
