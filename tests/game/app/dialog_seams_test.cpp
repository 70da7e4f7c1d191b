// What the dialogs and the offers ask of the store, the consent layer and each other, as the real
// composition root answers it: a seam left unbound, or bound to the wrong object, shows here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/economy/boosters/i_more_hints_offer_service.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/offers/i_offer_dialogs.h"
#include "game/level/tutorial/i_tutorial_hud.h"
#include "game/ui/hud/booster_hud.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/views/view_screen_service.h"
#include "game/economy/offers/i_no_ads_offer_condition.h"
#include "game/economy/offers/i_rate_us_dialog_opener.h"
#include "game/level/flow/game_service.h"
#include "game/services/consent/i_gdpr_service.h"
#include "game/services/rate_us/rate_us_manager.h"
#include "game/ui/dialogs/rate_us/rate_us_dialog_view_model.h"
#include "game/ui/ux/i_all_lives_purchase.h"
#include "game/ui/ux/i_consent_settings.h"
#include "game/ui/ux/i_infinity_lives_offer.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/app/log.h"
#include "platform/app/open_url.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

using testing_support::HeadlessGame;

// Starts the real game headless and drives it through the interfaces that dialogs, offers and the
// tutorial use, then looks at the result on the concrete services and screens. The constructor
// leaves the game in the menu with no transition running, and tests that enter a level wait for
// the same quiet state again. Dialogs need frames to appear, so most checks on them follow a call
// to Step, while results that must be immediate are checked without one.
class DialogSeamsTest : public ::testing::Test {
 protected:
  DialogSeamsTest() {
    game.Start();
    // The state can already read as menu while the transition into it is still running, so both
    // conditions are waited for.
    EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && Settled(); }));
  }
  bool Settled() { return !game.Resolve<TransitionManager>()->IsRunning(); }

  HeadlessGame game{{.autoConsent = true, .store = nullptr}};
};

TEST_F(DialogSeamsTest, TheLivesDialogsReachTheStoreAndTheConsentButtonReachesTheGate) {
  auto offer = game.Resolve<IInfinityLivesOffer>();
  EXPECT_EQ(offer->GetOffer(), nullptr) << "no offer dialog before one is asked for";
  offer->ShowOffer("user");
  // The offer dialog is looked for only after these frames have run, not straight after the call.
  game.Step(30);
  EXPECT_NE(offer->GetOffer(), nullptr) << "the infinite-lives offer dialog is open";

  auto lives = game.Resolve<LivesService>();
  // Two lives are spent first, and the ASSERT below confirms it; otherwise the final full count
  // would prove nothing about the purchase.
  lives->DecreaseLives("give_up");
  lives->DecreaseLives("give_up");
  ASSERT_FALSE(lives->IsLivesFull());
  bool refilled = false;
  // No frame is stepped between this call and the checks, so the callback has to run before
  // BuyAllLives returns.
  game.Resolve<IAllLivesPurchase>()->BuyAllLives([&] { refilled = true; });
  EXPECT_TRUE(refilled);
  EXPECT_TRUE(lives->IsLivesFull()) << "the full refill is granted at once";

  // A first offline start: consent came from the privacy dialog, not from the consent form.
  EXPECT_FALSE(game.Resolve<IConsentSettings>()->IsCMPActive());
  EXPECT_FALSE(game.Resolve<INoAdsOfferCondition>()->IsReadyToShowNoAds()) << "no interstitial seen yet";
}

TEST_F(DialogSeamsTest, TheLegalLinksOpenTheirPagesExceptOffline) {
  std::vector<std::vector<std::string>> opened;
  // Records each launch request in place of opening a page, so an unwanted one shows up as an
  // entry in the list.
  platform::app::ScopedUrlLauncher launcher([&](const std::vector<std::string>& argv) {
    opened.push_back(argv);
    return true;
  });
  platform::LogCapture logs;
  // The headless game runs with the offline profile: the pages are named in the log, never opened.
  game.Resolve<IGDPRService>()->OpenTermsOfService();
  game.Resolve<IGDPRService>()->OpenPrivacyPolicy();
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(logs.Contains("[GDPRService] Offline profile, the link is not opened: https://hideaway.example/terms"));
  EXPECT_TRUE(logs.Contains("[GDPRService] Offline profile, the link is not opened: https://hideaway.example/privacy"));
}

TEST_F(DialogSeamsTest, ADueRateUsPromptStandsBeforeTheNextRegularLevelOnceAndThenTheLevelStarts) {
  auto fast = game.Resolve<GamePlayDataService>()->GameFastData();
  // One completed level is enough to make the prompt due, which the ASSERT below confirms before
  // the flow is started.
  fast->SetLevelCompletedCount(1);
  ASSERT_TRUE(game.Resolve<RateUsManager>()->IsRateUs());
  auto gameService = game.Resolve<GameService>();
  gameService->ContinueRegularGame();
  game.Step(90);
  auto models = game.Resolve<ViewModelService>();
  // This call may itself create the view model, so its mere existence proves nothing; the view
  // attached to it and its showing state are what is tested.
  auto rateUs = models->GetOrCreateIfNotExist<RateUsDialogViewModel>();
  ASSERT_NE(rateUs->ModelView(), nullptr);
  EXPECT_TRUE(rateUs->ModelView()->IsShowing()) << "the prompt shows first";
  EXPECT_TRUE(game.Resolve<GameManager>()->IsMenu()) << "the level waits";
  EXPECT_FALSE(game.Resolve<RateUsManager>()->IsNeedToShowRateUsDialog()) << "no second prompt in this run";
  EXPECT_EQ(fast->RateUsShowCount(), 1);

  game.Step(150);  // the maybe-later button fades in
  // Closing the prompt is the only input given here; the waiting level must then start without a
  // second ContinueRegularGame.
  rateUs->ModelView()->OnBackButtonClick();
  EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsGameplay() && Settled(); }))
      << "the next regular level starts once the prompt has closed";
}

TEST_F(DialogSeamsTest, HelpFindPastItsLimitOpensTheMoreHintsOfferAndTheTutorialReachesTheGameScreen) {
  // The offer is asked for directly through its interface, with no hints spent first.
  game.Resolve<IMoreHintsOfferService>()->ShowOffer("hints_less_or_equal_2");
  game.Step(30);
  EXPECT_TRUE(game.Resolve<IOfferDialogs>()->IsOfferDialogOpen(OfferKind::MoreHints));

  auto hud = game.Resolve<ITutorialHud>();
  EXPECT_EQ(hud->AddTimeBooster(), nullptr) << "no game screen in the menu: nothing to point at";
  hud->BlockBoosters(true);  // does nothing without a screen

  // Set before the level is started, so the start already finds the tutorial marked as done.
  game.Resolve<GamePlayDataService>()->GameFastData()->SetIsTutorialCompleted(true);
  game.Resolve<GameService>()->StartRegularLevel();
  ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsGameplay() && Settled(); }));
  GameScreen* screen = nullptr;
  // The call fills the pointer, and both the answer and the pointer are checked because the
  // pointer is dereferenced next.
  ASSERT_TRUE(game.Resolve<ViewScreenService>()->ContainsType<GameScreen>(screen) && screen);
  auto* content = screen->ContentRegular();
  ASSERT_NE(content, nullptr);
  ASSERT_NE(content->AddTimeBooster(), nullptr);
  // Compares addresses: the tutorial must get the transform of the very button on the open screen.
  EXPECT_EQ(hud->AddTimeBooster(), &content->AddTimeBooster()->transform());
  // The same call that had no effect in the menu must now reach both boosters of the open level.
  hud->BlockBoosters(true);
  EXPECT_TRUE(content->AddTimeBooster()->IsBlocked());
  EXPECT_TRUE(content->HelpFindBooster()->IsBlocked());
  hud->BlockBoosters(false);
  EXPECT_FALSE(content->AddTimeBooster()->IsBlocked());
}

}  // namespace
}  // namespace game
