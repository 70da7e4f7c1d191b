// What core asks of the subsystems above it, as the real composition root answers it: the loading
// view, the state switch's touch input and views, the timer units and the first-launch records of a
// new document. A seam bound to the wrong object, or not bound, shows here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/core/states/i_game_state_views.h"
#include "game/core/states/i_level_input.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/time/time_utils.h"
#include "game/core/transitions/i_loading_view.h"
#include "game/economy/boosters/boosters_settings.h"
#include "game/economy/lives/lives_settings.h"
#include "game/economy/market/market_products_settings.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "game/level/touch/touch_level_controller.h"
#include "game/ui/l10n/localization_ids.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/loading/infinity_loading.h"
#include "game/ui/view_builder.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

using testing_support::HeadlessGame;

// Boots the whole game headless, waits for the menu, then compares what the container hands out,
// and what the fresh save holds, with the subsystem or settings that should stand behind it. The
// constructor does the start, so each test body begins with a game of its own already in the menu.
// Expected values are read from that same running game, so shipped numbers and texts can change
// without touching these tests.
class CoreSeamsTest : public ::testing::Test {
 protected:
  CoreSeamsTest() {
    game.Start();
    // A fatal ASSERT can't be used in a constructor, so a start that never reaches the menu is
    // recorded here and the test body still runs.
    EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu(); }));
  }
  // The unit texts are static and would outlive this game, so they are reset before another test
  // in the same process can read them.
  ~CoreSeamsTest() override { TimeUtils::ResetUnitTexts(); }

  HeadlessGame game{{.autoConsent = true, .store = nullptr}};
};

TEST_F(CoreSeamsTest, EachInterfaceIsTheSubsystemsOneObject) {
  // The cast gives null for an object of another class, and comparing addresses also catches a
  // second instance of the right class.
  EXPECT_EQ(dynamic_cast<InfinityLoading*>(game.Resolve<ILoadingView>().get()), game.Resolve<InfinityLoading>().get());
  EXPECT_EQ(dynamic_cast<ViewBuilder*>(game.Resolve<IGameStateViews>().get()), game.Resolve<ViewBuilder>().get());
  EXPECT_EQ(dynamic_cast<TouchLevelController*>(game.Resolve<ILevelInput>().get()),
            game.Resolve<TouchLevelController>().get());
}

TEST_F(CoreSeamsTest, TheLoadingLabelsAndTheTimerUnitsAreTranslated) {
  auto localization = game.Resolve<LocalizationSystem>();
  const auto texts = game.Resolve<InfinityLoading>()->TranslatableTexts();
  // An empty list would let the loop below pass without checking a label.
  ASSERT_FALSE(texts.empty());
  for (auto* text : texts) {
    ASSERT_NE(text->Label(), nullptr) << text->Id();
    // Checked apart from the translation, because two empty strings would count as equal.
    EXPECT_FALSE(text->Label()->Text().empty()) << text->Id();
    EXPECT_EQ(text->Label()->Text(), localization->Translate(text->Id()));
  }
  EXPECT_EQ(TimeUtils::h(), localization->Translate(LocalizationIds::SIMPLE_HOURS_SHORT));
  EXPECT_EQ(TimeUtils::m(), localization->Translate(LocalizationIds::SIMPLE_MINUTES_SHORT));
  EXPECT_EQ(TimeUtils::s(), localization->Translate(LocalizationIds::SIMPLE_SECONDS_SHORT));
}

TEST_F(CoreSeamsTest, ANewDocumentTakesEveryOwnersFirstLaunchValues) {
  auto& storage = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData();
  const auto boosters = game.Resolve<BoostersSettings>();
  EXPECT_EQ(storage.Lives().GetData()->LivesCount(), game.Resolve<LivesSettings>()->AddLivesCountOnStart);
  EXPECT_EQ(storage.HelpFindBooster().GetData()->ItemsCount(), boosters->HelpFindBoosterSettings.HelpsCountOnStart);
  EXPECT_EQ(storage.AddTimeBooster().GetData()->ItemsCount(), boosters->AddTimeBoosterSettings.AddTimeCountOnStart);
  EXPECT_EQ(storage.ProjectorBooster().GetData()->ItemsCount(),
            boosters->ProjectorBoosterSettings.ProjectorCountOnStart);

  std::vector<std::string> productIds, savedIds;
  for (const auto& product : game.Resolve<MarketProductsSettings>()->Products) productIds.push_back(product.Id);
  for (const auto& product : storage.PremiumMarket().GetData()->ProductIAPs) savedIds.push_back(product->Key);
  EXPECT_FALSE(productIds.empty());
  EXPECT_EQ(savedIds, productIds);

  const auto stuffLevels = game.Resolve<SearchStuffSettings>()->allLevels.size();
  // Rules out two empty lists agreeing on the next check.
  EXPECT_GT(stuffLevels, 0u);
  EXPECT_EQ(storage.Stuff().GetData()->levelsCompleted, std::vector<int32_t>(stuffLevels, 0));
}

}  // namespace
}  // namespace game
