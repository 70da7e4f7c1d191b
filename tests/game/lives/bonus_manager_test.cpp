// BonusManager: the infinite-lives bonus over the lives world, its grant of a market bonus item, and
// its binding.
#include "game/economy/bonus/bonus_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/core/settings/settings_catalogue.h"
#include "game/economy/bonus/bonus_manager_installer.h"
#include "game/economy/lives/lives_manager_installer.h"
#include "game/economy/lives/lives_reasons.h"
#include "game/services/ntp/ntp_service_installer.h"
#include "platform/base/exceptions.h"
#include "platform/di/container.h"
#include "tests/game/lives/lives_world.h"

namespace game::testing_lives {
namespace {

using BonusManagerTest = LivesWorld;

// A bonus kind the game has no grant for.
class OtherBonusData final : public BonusData {};

// Drives BonusManager over the shared lives fixture and checks its effect in three places: the
// bonus record, the lives count and the analytics list. A grant adds time to the record and
// refills the lives through the same service that the lives tests use, so one call can show up as
// a save and a life_flow event. The last test builds the manager through the container instead of
// calling Start.
TEST_F(BonusManagerTest, InfiniteLivesStackOntoTimeAlreadyLeftAndRefill) {
  Prepare(2, 300.0f, 0.0, false, 200.0f);
  Start();
  // 200 s are left, so 300 more make 500. The refill from 2 to 5 is reported as one event of value
  // 3.
  bonusManager->UseInfiniteLives(LivesReasons::IAP, 300.0f);
  EXPECT_FLOAT_EQ(Bonus()->remainingTime, 500.0f);
  EXPECT_EQ(Bonus()->useCount, 1);
  EXPECT_EQ(LivesCount(), 5);
  EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{3, "iap"}}));
  // The refill's save carries the bonus record too.
  EXPECT_FLOAT_EQ(SavedBonus().at("remainingTime").get<float>(), 500.0f);
  EXPECT_EQ(SavedBonus().at("useCount"), 1);

  // While full, a second use only extends the time; nothing is saved until the next save.
  bonusManager->UseInfiniteLives(LivesReasons::IAP, 300.0f);
  EXPECT_FLOAT_EQ(Bonus()->remainingTime, 800.0f);
  EXPECT_EQ(Bonus()->useCount, 2);
  EXPECT_EQ(SaveCount(), 1u);
  EXPECT_EQ(analytics->sent.size(), 1u);
  EXPECT_TRUE(service->IsInfiniteLives());
}

TEST_F(BonusManagerTest, AwardGrantsOnlyAnInfiniteLivesPayloadForItsEstimatedTime) {
  Prepare(3, 300.0f);
  Start();
  // EstimatedTime is taken as seconds and lands unchanged in the remaining time, as no bonus was
  // running. The refill from 3 to 5 gives the value 2.
  bonusManager->Award(LivesReasons::IAP, BonusProduct{.Data = std::make_shared<InfinityLivesData>(), .EstimatedTime = 600});
  EXPECT_FLOAT_EQ(Bonus()->remainingTime, 600.0f);
  EXPECT_EQ(Bonus()->useCount, 1);
  EXPECT_EQ(LivesCount(), 5);
  EXPECT_EQ(analytics->sent, (std::vector<LifeFlow>{{2, "iap"}}));

  const BonusProduct malformed[] = {
      BonusProduct{},                                           // no payload
      BonusProduct{.Data = std::make_shared<BonusData>()},      // the base kind
      BonusProduct{.Data = std::make_shared<OtherBonusData>()}  // another kind
  };
  // A payload of the wrong kind is refused with the same exception as an absent one.
  for (const BonusProduct& bonus : malformed) {
    EXPECT_THROW(bonusManager->Award(LivesReasons::IAP, bonus), platform::ArgumentNullException);
  }
  EXPECT_FLOAT_EQ(Bonus()->remainingTime, 600.0f) << "a refused item grants nothing";
  EXPECT_EQ(Bonus()->useCount, 1);
}

TEST_F(BonusManagerTest, MissingCollaboratorsAreNamed) {
  Start();
  // Returns the parameter name carried by the exception, or "accepted" when nothing is thrown, so
  // a constructor that lets a null through fails the comparison with a readable text.
  const auto nameOf = [](auto make) -> std::string {
    try {
      make();
    } catch (const platform::ArgumentNullException& e) {
      return e.ParamName();
    }
    return "accepted";
  };
  EXPECT_EQ(nameOf([&] { BonusManager(nullptr, dataService); }), "LivesService");
  EXPECT_EQ(nameOf([&] { BonusManager(service, nullptr); }), "GamePlayDataService");
}

TEST_F(BonusManagerTest, TheInstallerMakesItAtContainerBuildOverTheOneLivesService) {
  // Only the lives settings are put into the catalogue, yet BonusesSettings must still resolve
  // below.
  auto catalogue = std::make_shared<SettingsCatalogue>(nullptr);
  catalogue->Put(settings);
  platform::di::Container container;
  container.Bind<SettingsCatalogue>().FromInstance(catalogue);
  container.Bind<GamePlayDataService>().FromInstance(dataService);
  container.Bind<IAnalyticsService>().FromInstance(analytics);
  container.Install<LivesManagerInstaller>();
  container.Install<BonusManagerInstaller>();
  container.Install<NTPServiceInstaller>();
  container.Build();
  container.Initialize();

  EXPECT_NE(container.TryResolve<BonusesSettings>(), nullptr);
  // The time is granted through BonusManager and read through LivesService, which shows that both
  // work on the same bonus record.
  container.Resolve<BonusManager>()->UseInfiniteLives(LivesReasons::IAP, 60.0f);
  EXPECT_TRUE(container.Resolve<LivesService>()->IsInfiniteLives());
  container.Dispose();
}

}  // namespace
}  // namespace game::testing_lives
