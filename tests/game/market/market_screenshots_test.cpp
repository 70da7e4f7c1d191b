// What a player sees of the store, drawn at both sizes: the market tab with its groups, and every
// offer dialog over the menu. The pictures are written next to the test program for looking at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/economy/offers/i_offer_dialogs.h"
#include "game/economy/offers/offer_manager.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/tabs/market/market_group_service.h"
#include "game/ui/tabs/market/market_tab_view_model.h"
#include "game/ui/tabs/regular/regular_tab_view_model.h"
#include "game/ui/tabs/regular/widgets/offer_widget_view_models.h"
#include "platform/base/format.h"
#include "tests/support/headless_game.h"
#include "tests/support/screenshot_pixels.h"

namespace game {
namespace {

struct ScreenshotSize {
  int width;
  int height;
};

class MarketScreenshots : public ::testing::TestWithParam<ScreenshotSize> {
 protected:
  // Waits for the menu with no transition over it, then runs 1.5 seconds more, so that what the
  // menu still animates on arrival has time to finish before a picture is taken.
  void SetUp() override {
    game.Start();
    auto transitions = game.Resolve<TransitionManager>();
    ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
    game.Step(game.FramesFor(1.5));
  }
  // Puts the picture in the folder of the running test program. The size is part of the name, as
  // in market_tab_1080x1920.png, so the runs for the two sizes do not overwrite each other.
  std::filesystem::path File(const std::string& name) const {
    const auto [width, height] = GetParam();
    return std::filesystem::path(::testing::internal::GetArgvs()[0]).parent_path() /
           platform::Format("market_{0}_{1}x{2}.png", name, width, height);
  }
  // A failed save is reported with its path but does not stop the test, so later pictures are
  // still attempted.
  void Shoot(const std::string& name) {
    const auto [width, height] = GetParam();
    const auto file = File(name);
    EXPECT_TRUE(game.SaveScreenshot(file, width, height)) << file;
  }

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
};

TEST_P(MarketScreenshots, TheMarketTabShowsItsGroups) {
  game.Resolve<MenuScreenTabsService>()->SelectTab<MarketTabViewModel>();
  game.Step(game.FramesFor(1.0));
  auto groups = game.Resolve<MarketGroupService>();
  // Fatal checks, because the product counts below go through these pointers.
  ASSERT_NE(groups->Bundles(), nullptr);
  ASSERT_NE(groups->Packs(), nullptr);
  EXPECT_EQ(groups->Bundles()->Products().size(), 2u);
  EXPECT_EQ(groups->Packs()->Products().size(), 2u);
  // Has to come before the pixel check, which opens the file again under the same name.
  Shoot("tab");
  // The shop's panel, and the same panel lower down, where the cards are.
  EXPECT_TRUE(testing_support::ScreenshotShows(File("tab"), {0.35f, 0.18f, 0.65f, 0.24f}, {0.1f, 0.03f, 0.3f, 0.06f}));
}

TEST_P(MarketScreenshots, EveryOfferDialogIsDrawnOverTheMenu) {
  auto offers = game.Resolve<OfferManager>();
  auto dialogs = game.Resolve<IOfferDialogs>();
  // Walks the offer table itself, so an entry added there gets a picture with no change here. An
  // offer is shown by its dialog id but asked about and hidden by its kind.
  for (const auto& entry : OfferTable::Entries()) {
    SCOPED_TRACE(entry.DialogId);
    offers->ShowOffer(entry.DialogId, "user");
    game.Step(game.FramesFor(1.0));
    // Fatal, so a dialog that did not open ends the test instead of leaving a picture of the bare
    // menu under its name.
    ASSERT_TRUE(dialogs->IsOfferDialogOpen(entry.Kind));
    Shoot(entry.DialogId);
    // Closed and given a second of frames before the next entry, so one dialog does not show up in
    // another's picture.
    dialogs->HideOfferDialog(entry.Kind);
    game.Step(game.FramesFor(1.0));
    EXPECT_FALSE(dialogs->IsOfferDialogOpen(entry.Kind));
  }
  // The two play offers are opened by their own kind through a separate call, so they are listed
  // here with the names for their files.
  for (const auto& [kind, name] : {std::pair{PlayOfferKind::Regular, "regular_offer_dialog"},
                                   std::pair{PlayOfferKind::HiddenStuff, "hidden_stuff_offer_dialog"}}) {
    dialogs->ShowPlayOfferDialog(kind);
    game.Step(game.FramesFor(1.0));
    Shoot(name);
  }
}

TEST_P(MarketScreenshots, ADeclinedNewbieSetLeavesItsWidgetWithTheSaleTimerOnTheMainTab) {
  game.Resolve<OfferManager>()->ShowOffer(OfferTable::NewbieSet().DialogId, "user");
  game.Step(game.FramesFor(1.0));
  game.Resolve<IOfferDialogs>()->HideOfferDialog(OfferKind::NewbieSet);
  // The dialog is closed directly through the dialogs service, so the test asks for the widget
  // itself; showing it starts the sale.
  game.Resolve<RegularTabWidgetsService>()->CreateAndShowOfferWidget(OfferKind::NewbieSet);
  // At least one tick must pass for the text below: a full 43200 seconds is exactly 12 hours, and
  // after two ticks 43198 reads as 11h 59m.
  game.Step(game.FramesFor(2.2));
  auto widget = std::dynamic_pointer_cast<NewbieSetWidgetViewModel>(
      game.Resolve<RegularTabWidgetsService>()->Find(typeid(NewbieSetWidgetViewModel)));
  ASSERT_TRUE(widget && widget->ModelView());
  EXPECT_EQ(widget->ModelView()->Timer()->Text(), "11h 59m");
  Shoot("main_tab_widget");
  // The sale stands first in the shop, with its countdown and mark.
  game.Resolve<MenuScreenTabsService>()->SelectTab<MarketTabViewModel>();
  game.Step(game.FramesFor(1.0));
  // Fetched only after the tab is open and has run its frames; null would mean that no sale has a
  // card.
  auto* sales = game.Resolve<MarketGroupService>()->Sales();
  ASSERT_NE(sales, nullptr);
  EXPECT_TRUE(sales->IsContainsProduct("newbie_set_bundle"));
  Shoot("tab_with_sale");
}

// Both sizes have the same 9:16 shape, the second at half scale, so areas given as parts of the
// picture cover the same content in each.
INSTANTIATE_TEST_SUITE_P(Sizes, MarketScreenshots, ::testing::Values(ScreenshotSize{1080, 1920}, ScreenshotSize{540, 960}),
                         [](const auto& info) {
                           // Gives names such as 1080x1920. Gtest accepts only letters, digits and
                           // underscores here, so the separator has to be a plain letter.
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace game
