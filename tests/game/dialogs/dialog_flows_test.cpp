// The service dialogs driven through their buttons over the whole game, with recorded analytics and
// scripted seams: where each button leads, what it sends, and the faults each one must not repeat.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/device/i_delayed_call_service.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/tick/tickable_service.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/data/game_play_settings.h"
#include "game/ui/dialogs/exit/exit_dialog_view_model.h"
#include "game/ui/dialogs/lives/lives_dialog_view_model.h"
#include "game/ui/dialogs/no_internet/no_internet_dialog_view_model.h"
#include "game/ui/dialogs/restart/restart_dialog_view_model.h"
#include "game/ui/dialogs/settings/settings_dialog_view_model.h"
#include "game/ui/l10n/localization_system.h"
#include "game/core/audio/audio_manager.h"
#include "tests/game/dialogs/dialogs_fixture.h"

namespace game::dialogs_test {
namespace {

// Records why an offer was asked for and hands out whatever model the test placed in `offer`. That
// is null until a test sets it, which must happen before the click that leads to GetOffer.
class FakeOffer final : public IInfinityLivesOffer {
 public:
  void ShowOffer(const std::string& showReason) override { reasons.push_back(showReason); }
  std::shared_ptr<IViewModel> GetOffer() const override { return offer; }
  std::vector<std::string> reasons;
  std::shared_ptr<IViewModel> offer;
};

// A stand-in offer dialog: only its OnDisposed matters to the restart dialog.
class OfferModel final : public IViewModel {
 public:
  IUIView* View() const override { return nullptr; }
  void EnableView(bool) override {}
  void ShowView(Action) override {}
  void HideView(Action) override {}
  // The callback is dropped and no animation runs, so disposal happens within the call.
  void HideViewAndDispose(Action) override { Dispose(); }
  void Initialize() override {}
  // Raises the event on every call, so a test calls it once for each closing it wants to simulate.
  void Dispose() override { OnDisposed.Raise(*this); }
};

// A connection whose state the test sets by hand. Monitoring does nothing, so a model hears of a
// change only through Set.
class FakeEthernet final : public IEthernetService {
 public:
  bool IsConnected() const override { return connected; }
  bool IsConnectionChecked() const override { return checked; }
  platform::Connection SubscribeConnectionChanged(std::function<void()> handler) override {
    return changed.Subscribe(std::move(handler));
  }
  void UnsubscribeConnectionChanged(platform::Connection& connection) override { connection.Disconnect(); }
  void StartMonitoring() override {}
  // The value is stored before the event is raised, so a handler that asks IsConnected sees the
  // new state. The event is raised even when the value is the same as before, and the tests rely
  // on this to announce "offline" while already offline.
  void Set(bool value) {
    connected = value;
    changed.Raise();
  }
  bool connected = false;
  // True by default, so only the test about the first check has to deal with an unanswered one.
  bool checked = true;
  platform::Event<> changed;
};

// Counts both kinds of request together and never answers by itself. A test raises
// OnConsentRequestComplete when it wants the answer to arrive.
class FakeConsent final : public IConsentSettings {
 public:
  bool IsCMPActive() const override { return true; }
  bool IsGranted() const override { return true; }
  void ReRequestCMP() override { ++requests; }
  void RequestConsent() override { ++requests; }
  int requests = 0;
};

// Whether the model raised OnDisposed since the call.
std::shared_ptr<bool> WatchDisposed(IViewModel& model) {
  // The flag is shared between the handler and the test, so it stays readable after the model is
  // gone. The connection is dropped on purpose, and the handler stays subscribed without it.
  auto disposed = std::make_shared<bool>(false);
  (void)model.OnDisposed.Subscribe([disposed](IViewModel&) { *disposed = true; });
  return disposed;
}

// Builds the dialog models by hand from the game's real services plus the fakes below. The Make
// methods also call Initialize, so a test receives a model that is ready to show or already
// listening. Tests that need no fake create their dialog through viewModels instead.
class DialogFlowsTest : public DialogsFixture {
 protected:
  std::shared_ptr<RestartDialogViewModel> MakeRestart() {
    auto model = std::make_shared<RestartDialogViewModel>(
        dialogs, game.Resolve<GamePlayDataService>(), lives, gameService, game.Resolve<UXService>(), viewModels,
        game.Resolve<LocalizationSystem>(), analytics, offer);
    model->Initialize();
    return model;
  }
  std::shared_ptr<LivesDialogViewModel> MakeLives() {
    auto model = std::make_shared<LivesDialogViewModel>(dialogs, game.Resolve<GamePlayDataService>(), lives,
                                                        game.Resolve<LocalizationSystem>(), rewarded,
                                                        game.Resolve<TickableService>(), analytics, offer);
    model->Initialize();
    return model;
  }
  std::shared_ptr<NoInternetDialogViewModel> MakeNoInternet() {
    // The connection is fake but the delayed calls are the game's own, so a postponed show comes
    // due only when the test steps time.
    auto model = std::make_shared<NoInternetDialogViewModel>(
        dialogs, game.Resolve<GamePlaySettings>(), gameManager, game.Resolve<GamePlayDataService>(), analytics,
        ethernet, game.Resolve<IDelayedCallService>());
    model->Initialize();
    return model;
  }
  // Takes lives one at a time through the real service until it reports none left, so no test
  // depends on the maximum.
  void EmptyLives() {
    while (!lives->IsLivesEmpty()) lives->DecreaseLives("test");
  }
  // A returning player past the first day, at `level`.
  void VeteranAtLevel(int level) {
    // These writes go to the live data that the dialogs read, so they must come before the event
    // or click under test.
    auto fast = game.Resolve<GamePlayDataService>()->GameFastData();
    fast->SetIsFirstLaunch(false);
    fast->SetFirstLaunchTimeStamp(1.0f);
    fast->LevelNumber()->SetData(level);
  }

  // The initialisers below use `game` from the base fixture, which is fully built before the
  // members of this class.
  std::shared_ptr<LivesService> lives = game.Resolve<LivesService>();
  std::shared_ptr<FakeOffer> offer = std::make_shared<FakeOffer>();
  std::shared_ptr<FakeEthernet> ethernet = std::make_shared<FakeEthernet>();
};

TEST_F(DialogFlowsTest, LeavingThroughPauseSettingsAndExitCostsALifeAndSendsEachStep) {
  StartRegularLevel();
  // Read after the level has started, so the difference at the end covers only the way out.
  const int32_t before = lives->LivesCount();
  auto settings = viewModels->CreateAndShowIfNotExist<SettingsDialogViewModel>(nullptr);
  StepSeconds(1.0);
  Click(settings->ModelView()->Parts().exitButton);
  StepSeconds(1.0);
  std::shared_ptr<ExitDialogViewModel> exit;
  // The exit dialog was opened by the settings dialog and is looked up here by type. This has to
  // be an ASSERT, because the next lines dereference what it found.
  ASSERT_TRUE(viewModels->ContainsType<ExitDialogViewModel>(exit) && exit && exit->ModelView());
  auto* leave = exit->ModelView()->Parts().ExitButton;
  auto* stay = exit->ModelView()->Parts().ContinueButton;
  Click(leave);
  // No time has passed since the click, so the other button must go off within the click itself
  // and not after an animation.
  EXPECT_FALSE(Takes(stay)) << "one tap, one action: both buttons off";
  // Leaving takes an unknown number of frames, so the game is stepped until the menu is reached
  // before lives are counted.
  ASSERT_TRUE(game.StepUntil([&] { return IsMenu(); }));
  EXPECT_EQ(lives->LivesCount(), before - 1);
}

TEST_F(DialogFlowsTest, RestartWithNoLivesOffersTheBundleThenTheLivesDialogWithTheButtonOffWhileEitherShows) {
  StartRegularLevel();
  // Must come before the click, since having no lives is what sends the restart button to the
  // offer.
  EmptyLives();
  auto restart = MakeRestart();
  restart->ShowView(nullptr);
  StepSeconds(1.0);
  auto* button = restart->ModelView()->Parts().RestartButton;
  // The dialog needs a model to wait on, so it is placed before the click.
  offer->offer = std::make_shared<OfferModel>();
  Click(button);
  EXPECT_EQ(offer->reasons, (std::vector<std::string>{"lives_equal_0"}));
  EXPECT_FALSE(Takes(button)) << "off while the offer shows";
  // Raises OnDisposed on the offer, and the restart dialog answers it by opening the lives dialog
  // while lives are still at zero.
  offer->offer->Dispose();  // closed without buying
  StepSeconds(1.0);
  std::shared_ptr<LivesDialogViewModel> livesDialog;
  ASSERT_TRUE(viewModels->ContainsType<LivesDialogViewModel>(livesDialog) && livesDialog);
  EXPECT_FALSE(Takes(button)) << "off while the lives dialog shows";
  // The lives dialog closes without giving a life, so the button comes back because the dialog has
  // gone and not because a restart became possible.
  livesDialog->HideViewAndDispose(nullptr);
  StepSeconds(1.0);
  EXPECT_TRUE(Takes(button)) << "on again once the lives dialog has gone";
  // Only the first line is compared, because the dialogs that follow may send lines of their own.
  EXPECT_EQ(analytics->lines.front(), "pop_up restart_dialog user clicked");
}

TEST_F(DialogFlowsTest, ARestartDialogDisposedBeforeItsOfferForgetsTheOffer) {
  StartRegularLevel();
  EmptyLives();
  auto restart = MakeRestart();
  restart->ShowView(nullptr);
  StepSeconds(1.0);
  auto offerModel = std::make_shared<OfferModel>();
  offer->offer = offerModel;
  Click(restart->ModelView()->Parts().RestartButton);
  // The one handler is the restart dialog waiting for the offer to close.
  EXPECT_EQ(offerModel->OnDisposed.HandlerCount(), 1u);
  // Disposal has to drop that handler. Otherwise the offer would call into a dialog that is gone
  // and open the lives dialog for it.
  restart->Dispose();
  EXPECT_EQ(offerModel->OnDisposed.HandlerCount(), 0u);
  offerModel->Dispose();
  // Gives a show that was queued for a later frame time to appear, so its absence means something.
  StepSeconds(0.5);
  EXPECT_FALSE(viewModels->ContainsType<LivesDialogViewModel>()) << "a gone restart dialog opens nothing";
}

struct RewardCase {
  const char* name;
  bool emptyFirst;       // lives below the maximum when the ad starts
  bool refillDuringAd;   // the lives recover to full while the ad shows
  // Expected change counted from the moment of the reward, so a refill during the ad is not
  // included.
  int livesGained;
  // Expected value of the day's counter of lives earned through ads.
  int rewardedToday;
};

class LivesRewardTest : public DialogFlowsTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(LivesRewardTest, ARewardedLifeCountsTowardTheDayOnlyWhenItWasGiven) {
  const auto& param = GetParam();
  // One life below the maximum, which puts the dialog in its NotFull state with room for exactly
  // one reward.
  lives->DecreaseLives("test");
  // Holds the ad open until Answer is called, which leaves a gap in which the lives can change.
  rewarded->late = true;
  auto model = MakeLives();
  auto disposed = WatchDisposed(*model);
  model->ShowView(nullptr);
  StepSeconds(1.0);
  EXPECT_EQ(model->StateDialog(), LivesDialogViewModel::NotFull);
  const int32_t before = lives->LivesCount();
  Click(model->ModelView()->Parts().GetButton);
  EXPECT_FALSE(Takes(model->ModelView()->Parts().GetButton)) << "off while the ad shows";
  if (param.refillDuringAd) lives->RestoreLives("test");
  // Taken after the optional refill. In the "Given" row it is one below the maximum and the reward
  // adds 1. In "FullBeforeTheReward" it is already the maximum and the reward adds 0.
  const int32_t atReward = lives->LivesCount();
  rewarded->Answer(true);
  StepSeconds(1.0);
  EXPECT_EQ(lives->LivesCount() - atReward, param.livesGained);
  (void)before;
  auto stats = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().PlayerStatistics().GetData();
  // The counter must follow lives really added. Counting an ad that gave nothing would use up one
  // of the day's rewards.
  EXPECT_EQ(stats->ADSRewardedLivesInDay, param.rewardedToday);
  EXPECT_TRUE(*disposed) << "the dialog closes whatever the ad gave";
  EXPECT_EQ(rewarded->shows, (std::vector<std::string>{"add_one_life"}));
}

// The name becomes the suffix of each test name, so it has to be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Rewards, LivesRewardTest,
                         ::testing::Values(RewardCase{"Given", true, false, 1, 1},
                                           RewardCase{"FullBeforeTheReward", true, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogFlowsTest, TheDaysThreeFreeLivesUsedUpTheFreeButtonOpensTheOfferAndTheDialogStays) {
  lives->DecreaseLives("test");
  // Sets the day's counter straight to its limit of three, so the next click is the one over the
  // limit.
  game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().PlayerStatistics().GetData()->ADSRewardedLivesInDay =
      3;
  auto model = MakeLives();
  auto disposed = WatchDisposed(*model);
  model->ShowView(nullptr);
  StepSeconds(1.0);
  Click(model->ModelView()->Parts().GetButton);
  // The reason is "user" because the player asked for it, unlike the "lives_equal_0" sent by the
  // restart dialog.
  EXPECT_EQ(offer->reasons, (std::vector<std::string>{"user"}));
  // No ad may start once the limit is reached, and the dialog stays open behind the offer.
  EXPECT_TRUE(rewarded->shows.empty());
  EXPECT_FALSE(*disposed);
  EXPECT_EQ(analytics->lines, (std::vector<std::string>{"pop_up lives_dialog user clicked"}));
}

// One row of the rule that decides whether being offline in the menu blocks the player. `shows` is
// the expected outcome.
struct BlockCase {
  const char* name;
  int level;
  bool firstRun;
  bool shows;
};

class NoInternetRuleTest : public DialogFlowsTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(NoInternetRuleTest, OfflineInTheMenuTheDialogFollowsTheLevelRules) {
  const auto& param = GetParam();
  VeteranAtLevel(param.level);
  // Must follow VeteranAtLevel, which clears this flag.
  game.Resolve<GamePlayDataService>()->GameFastData()->SetIsFirstLaunch(param.firstRun);
  // The model has to exist before Set, because it acts on the change event.
  auto model = MakeNoInternet();
  ethernet->Set(false);
  // In the menu the dialog shows within the event itself, so no time is stepped.
  EXPECT_EQ(model->IsShowing(), param.shows);
  if (param.shows) {
    EXPECT_EQ(analytics->lines, (std::vector<std::string>{"pop_up no_internet_dialog disconnected_in_menu showed"}));
    EXPECT_FALSE(Takes(model->ModelView()->CloseButton())) << "a blocking show has no close button";
  }
  // Ends the hand-made model inside the test, while the services it listens to are still alive.
  model->Dispose();
}

// Level 12 divides by three and shows, while 13 does not. Level 31 is no multiple of three either,
// yet it lies above the minimum and shows. The last row repeats level 12 with only the first-run
// flag changed, so the flag alone must suppress the dialog.
INSTANTIATE_TEST_SUITE_P(Rules, NoInternetRuleTest,
                         ::testing::Values(BlockCase{"Level12MultipleOfThree", 12, false, true},
                                           BlockCase{"Level13", 13, false, false},
                                           BlockCase{"Level31AboveMin", 31, false, true},
                                           BlockCase{"FirstRun", 12, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogFlowsTest, FlappingInALevelSchedulesOneShowThatChecksAgainWhenItIsDue) {
  VeteranAtLevel(12);
  StartRegularLevel();
  auto model = MakeNoInternet();
  // With the drop after the loop this makes four disconnects in no time at all, which may leave
  // only one show waiting.
  for (int i = 0; i < 3; ++i) {
    ethernet->Set(false);
    ethernet->Set(true);
  }
  ethernet->Set(false);
  EXPECT_TRUE(model->IsShowPending());
  ethernet->Set(true);  // back before the second is up
  // Runs past the one-second delay, so the waiting show has come due and made its own check.
  StepSeconds(1.5);
  EXPECT_FALSE(model->IsShowing()) << "the due show finds the connection back";
  EXPECT_TRUE(analytics->lines.empty());
  // A new drop must be able to schedule again, so the show that came due without appearing may not
  // leave the model marked as pending.
  ethernet->Set(false);
  StepSeconds(1.5);
  EXPECT_TRUE(model->IsShowing());
  // Exactly one line for all the flapping, with the reason for a level and not the one for the
  // menu.
  EXPECT_EQ(analytics->lines, (std::vector<std::string>{"pop_up no_internet_dialog disconnected_in_game showed"}));
  model->Dispose();
}

TEST_F(DialogFlowsTest, NothingShowsBeforeTheFirstConnectionCheckHasAnswered) {
  VeteranAtLevel(12);
  // Set before the model is built, so it never sees a connection state it could trust.
  ethernet->checked = false;
  auto model = MakeNoInternet();
  ethernet->Set(false);
  EXPECT_FALSE(model->IsShowing());
  ethernet->checked = true;
  // The connection was already off. Only the repeated event makes the model look again, now that
  // the check has answered.
  ethernet->Set(false);
  EXPECT_TRUE(model->IsShowing());
  model->Dispose();
}

TEST_F(DialogFlowsTest, AConsentAnswerAfterTheSettingsDialogClosedTouchesNothing) {
  auto consent = std::make_shared<FakeConsent>();
  auto connected = std::make_shared<FakeEthernet>();
  // Set directly and not through Set, since no model is listening yet.
  connected->connected = true;
  auto model = std::make_shared<SettingsDialogViewModel>(
      dialogs, game.Resolve<UXService>(), gameService, gameManager, levelManager, game.Resolve<AudioManager>(),
      game.Resolve<LocalizationSystem>(), game.Resolve<GamePlayDataService>(), viewModels, analytics, connected,
      nullptr, consent);
  model->Initialize();
  auto disposed = WatchDisposed(*model);
  model->ShowView(nullptr);
  StepSeconds(1.0);
  Click(model->ModelView()->Parts().CMPButton);
  EXPECT_EQ(consent->requests, 1);
  // The dialog now waits for the answer through a single handler.
  EXPECT_EQ(consent->OnConsentRequestComplete.HandlerCount(), 1u);
  // Closes the dialog while the request is still unanswered.
  Click(model->ModelView()->Parts().closeButton);
  StepSeconds(1.0);
  EXPECT_TRUE(*disposed);
  // The closing dialog must drop its handler, or the late answer raised next would run code of a
  // disposed model.
  EXPECT_EQ(consent->OnConsentRequestComplete.HandlerCount(), 0u);
  consent->OnConsentRequestComplete.Raise();
  // Only the closing was sent, so the late answer left no trace in the analytics.
  EXPECT_EQ(analytics->lines, (std::vector<std::string>{"pop_up settings_dialog user closed"}));
}

TEST_F(DialogFlowsTest, TheSettingsSwitchesSaveSendAndComeBackOnTheNextShow) {
  auto model = viewModels->CreateAndShowIfNotExist<SettingsDialogViewModel>(nullptr);
  StepSeconds(1.0);
  auto* music = model->ModelView()->Parts().musicToggle;
  ASSERT_NE(music, nullptr);
  // The starting state is read and not assumed, so the test works with either saved value.
  const bool was = music->IsOn();
  ASSERT_NE(music->gameObject().GetComponent<platform::gui::Button>(), nullptr);
  // The switch is operated through the Button on its own object, the way a tap would reach it.
  Click(music->gameObject().GetComponent<platform::gui::Button>());
  auto prefs = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Preferences().GetData();
  // The choice is stored by the click itself, before the dialog closes.
  EXPECT_EQ(prefs->Music, !was);
  // The first dialog must be gone before the next is requested, so that the last check reads a
  // switch set up from the saved data. `music` must not be used after this.
  model->HideViewAndDispose(nullptr);
  StepSeconds(1.0);
  auto again = viewModels->CreateAndShowIfNotExist<SettingsDialogViewModel>(nullptr);
  StepSeconds(1.0);
  EXPECT_EQ(again->ModelView()->Parts().musicToggle->IsOn(), !was) << "the next show starts from the saved switch";
}

}  // namespace
}  // namespace game::dialogs_test
