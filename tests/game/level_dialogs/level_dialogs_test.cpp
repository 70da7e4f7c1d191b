// The level finish and fail dialogs over their real templates, with a scripted rewarded placement and
// the game's own GameService: which button leads where, and what a failed reward leaves behind.
#include <gtest/gtest.h>

#include "game/core/storage/game_play_data_service.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/progression/stars_manager.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/ui/dialogs/level/fail_dialog_view_model.h"
#include "game/ui/dialogs/level/fail_stuff_dialog_view_model.h"
#include "game/ui/dialogs/level/finish_regular_dialog_view_model.h"
#include "game/ui/dialogs/level/finish_stuff_dialog_view_model.h"
#include "game/ui/dialogs/level/level_dialog_component_types.h"
#include "game/ui/dialogs/restart/restart_dialog_view_model.h"
#include "game/ui/kit/colors.h"
#include "game/ui/kit/ui_nodes.h"
#include "game/ui/view_builder.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/app/log.h"
#include "tests/support/headless_game.h"
#include "tests/support/screenshot_pixels.h"

namespace game::level_dialogs_test {
namespace {

// Answers inside the Show call itself, so a test can check the outcome directly after the tap. The
// test sets beforehand whether an ad is ready and whether the reward is granted.
class ScriptedRewarded final : public IRewardedPlacement {
 public:
  bool IsReady() const override { return ready; }
  // Records every call, even when no ad is ready. An empty list of shows therefore proves that the
  // dialog held back, not that the placement turned it away.
  void Show(const std::string& placement, RewardCallback callback) override {
    shows.push_back(placement);
    // Readiness drops before the callback runs, so a dialog that asks again while handling the
    // answer already sees that no ad is left.
    if (usedUpByShow) ready = false;
    if (callback) callback(reward);
  }
  // The flag is set before the event is raised, so a listener that asks for readiness gets the new
  // state.
  void BecomeReady() {
    ready = true;
    OnLoadedAndReadyToShow.Raise();
  }
  bool ready = false;
  bool reward = false;
  bool usedUpByShow = false;  // the show takes the only ad, as a real one that is closed early
  std::vector<std::string> shows;
};

// A placement whose ad answers later, as a real one does when the player closes it.
class LateRewarded final : public IRewardedPlacement {
 public:
  bool IsReady() const override { return true; }
  void Show(const std::string& /*placement*/, RewardCallback callback) override {
    pending.push_back(std::move(callback));
  }
  void Answer(bool rewarded) {
    // The list is taken out before the calls because a callback may show another ad, and adding to
    // the list while looping over it would invalidate the loop. Such a new show waits for the next
    // answer.
    auto callbacks = std::move(pending);
    pending.clear();
    for (auto& callback : callbacks) callback(rewarded);
  }
  std::vector<RewardCallback> pending;
};

class RecordingAnalytics final : public IAnalyticsService {
 public:
  void SetSendingActive(bool) override {}
  // Flattens an event to one line: its name, then the parameter values in order without their
  // keys, as in "pop_up fail_dialog user clicked".
  void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool) override {
    std::string line = analyticEvent->Name();
    const AnalyticParameters parameters = analyticEvent->Parameters();
    for (const auto& entry : parameters.Entries()) line += " " + AnalyticValueText(entry.second);
    lines.push_back(line);
  }
  std::vector<std::string> lines;
};

// What a watch-ad button shows and does: "on" (takes taps, on colours), "off" (neither), or the
// mismatch.
std::string AdButtonState(const platform::gui::Button* button, const UIAdButtonComponent* look) {
  // A button without its look or its image counts as missing, so a template that lost a widget
  // fails with a readable word and not a crash.
  if (!button || !look || !look->Image()) return "missing";
  // All parts must agree with the wanted state: the flag, the image colour and, if there is a
  // frame, its colour. One stale colour is enough for a mismatch.
  auto looks = [&](bool on) {
    return look->IsOn() == on && look->Image()->Color() == Colors::GetButtonColor(on) &&
           (!look->FrameImage() || look->FrameImage()->Color() == Colors::GetButtonFrameColor(on));
  };
  const bool taps = button->Interactable();
  if (taps && looks(true)) return "on";
  if (!taps && looks(false)) return "off";
  return taps ? "takes taps but does not look on" : "takes no taps but does not look off";
}

// Runs the whole game headless, but opens the dialogs in a container of its own, filled from the
// real templates. Tests build a view model with just the collaborators they need, show it, step
// the game's time and tap buttons; the scripted placement and the recorded analytics show what the
// dialog asked for.
class LevelDialogsTest : public ::testing::Test {
 protected:
  LevelDialogsTest() {
    game.Start();
    auto transitions = game.Resolve<TransitionManager>();
    // Waits until the menu is up and its transition is over, so that every test starts from the
    // same settled state. A constructor cannot use ASSERT, so a timeout is only recorded here.
    EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
    createManager = game.Resolve<CreateManager>();
    // An order 50 above the screens' canvas puts the test's dialogs in front of them.
    auto& canvas = ui::CreateCanvasRoot("TestDialogsCanvas", ViewBuilder::kScreensCanvasOrder + 50, true);
    dialogs = std::make_shared<ViewDialogService>(createManager);
    dialogs->SetRoot(&canvas.transform());
    ViewDialogService::Templates templates;
    for (const char* key : {"templates/ui/dialogs/finish_regular_dialog", "templates/ui/dialogs/finish_stuff_dialog",
                            "templates/ui/dialogs/fail_dialog", "templates/ui/dialogs/fail_stuff_dialog"}) {
      templates.push_back(createManager->LoadTemplate(key));
    }
    dialogs->SetTemplates(std::move(templates));
    gameService = game.Resolve<GameService>();
    gameManager = game.Resolve<GameManager>();
    levelManager = game.Resolve<LevelManager>();
  }

  // Puts the test's own container and the game service in front of the arguments each dialog
  // differs in. Tests pass null for collaborators they leave out, and the dialog has to cope
  // without them.
  template <typename M, typename... Args>
  std::shared_ptr<M> Make(Args&&... args) {
    auto model = std::make_shared<M>(dialogs, gameService, std::forward<Args>(args)...);
    model->Initialize();
    return model;
  }
  // The game is stepped at 60 steps a second. Adding a half rounds to the nearest step, so 0.3
  // seconds is 18 steps even if the product falls just under 18.
  void StepSeconds(double seconds) { game.Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  void StartRegularLevel() {
    gameService->StartRegularLevel();
    // The gameplay state and the level object are both awaited, since tests use the level straight
    // away. A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsGameplay() && levelManager->CurrentLevel(); }));
  }
  bool IsInGame() const { return gameManager->IsGameplay() && levelManager->CurrentLevel() != nullptr; }
  // Goes through the button, as a tap does. Tests that call a view's click handler directly skip
  // the button and so can reach the handler while the button is off.
  static void Click(platform::gui::Button* button) {
    ASSERT_NE(button, nullptr);
    button->OnPointerClick();
  }

  // Declared first and so destroyed last: the dialogs, services and placements held below are
  // released while the game still exists.
  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<CreateManager> createManager;
  std::shared_ptr<ViewDialogService> dialogs;
  std::shared_ptr<GameService> gameService;
  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<LevelManager> levelManager;
  std::shared_ptr<ScriptedRewarded> rewarded = std::make_shared<ScriptedRewarded>();
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

TEST_F(LevelDialogsTest, EveryTemplateBindsEveryWidgetItsViewModelWrites) {
  auto& finish = dialogs->GetOrCreateIfNotExist<FinishRegularDialog>();
  const auto& p = finish.Parts();
  // The casts to a plain pointer let widgets of different types share one list; only their
  // presence matters.
  for (const void* part : {static_cast<const void*>(p.CharacterView), static_cast<const void*>(p.TextTitle),
                           static_cast<const void*>(p.Percents), static_cast<const void*>(p.TapContinue),
                           static_cast<const void*>(p.Blank), static_cast<const void*>(p.FinishView),
                           static_cast<const void*>(p.TextStars), static_cast<const void*>(p.TextGetAds),
                           static_cast<const void*>(p.AdButton), static_cast<const void*>(p.ContinueButton),
                           static_cast<const void*>(p.ExitButtonWhenFull), static_cast<const void*>(p.ExitButton)}) {
    EXPECT_NE(part, nullptr);
  }
  EXPECT_EQ(p.CharacterItems.size(), 3u);
  for (auto* fill : p.CharacterItems) EXPECT_NE(fill, nullptr);
  EXPECT_NE(p.AdButtonLook, nullptr);
  auto& fail = dialogs->GetOrCreateIfNotExist<FailDialog>();
  EXPECT_NE(fail.Parts().ContinueButton, nullptr);
  EXPECT_NE(fail.Parts().ContinueButtonLook, nullptr);
  EXPECT_NE(fail.Parts().RestartButton, nullptr);
  EXPECT_NE(fail.Parts().ContinueText, nullptr);
  auto& failStuff = dialogs->GetOrCreateIfNotExist<FailStuffDialog>();
  EXPECT_NE(failStuff.AdButton(), nullptr);
  EXPECT_NE(failStuff.AdButtonLook(), nullptr);
  EXPECT_NE(failStuff.ExitButton(), nullptr);
  auto& finishStuff = dialogs->GetOrCreateIfNotExist<FinishStuffDialog>();
  EXPECT_NE(finishStuff.ExitButton(), nullptr);
  // Creating the dialogs must not count as showing them.
  EXPECT_TRUE(dialogs->IsSafeDialogShowing() == false);
}

TEST_F(LevelDialogsTest, ContinueOnTheRegularFinishDialogStartsTheNextLevelAndClosesTheDialog) {
  auto model = Make<FinishRegularDialogViewModel>(nullptr, nullptr, nullptr, nullptr, analytics, rewarded);
  model->EnableView(false);
  model->ShowView(nullptr);
  EXPECT_TRUE(dialogs->IsSafeDialogShowing());
  StepSeconds(1.5);
  Click(model->ModelView()->Parts().ContinueButton);
  // Comparing the whole list also proves that the tap sent one event and that showing the dialog
  // sent none.
  EXPECT_EQ(analytics->lines, (std::vector<std::string>{"pop_up regular_finish_dialog user clicked"}));
  EXPECT_TRUE(game.StepUntil([&] { return IsInGame(); }));
  EXPECT_TRUE(model->IsDisposed());
  EXPECT_EQ(model->ModelView(), nullptr);
}

TEST_F(LevelDialogsTest, ExitOnTheRegularFinishDialogLeavesTheLevel) {
  // Started first so that there is a level to leave; otherwise the game would be in the menu
  // already and the wait below would prove nothing.
  StartRegularLevel();
  auto model = Make<FinishRegularDialogViewModel>(nullptr, nullptr, nullptr, nullptr, analytics, rewarded);
  model->ShowView(nullptr);
  StepSeconds(1.5);
  Click(model->ModelView()->Parts().ExitButton);
  EXPECT_EQ(analytics->lines.back(), "pop_up regular_finish_dialog user closed");
  EXPECT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }));
  EXPECT_TRUE(model->IsDisposed());
}

TEST_F(LevelDialogsTest, TheFinishDialogsPageSequenceDiesWithItsViewAndNeverWritesIntoIt) {
  auto model = Make<FinishRegularDialogViewModel>(nullptr, nullptr, nullptr, nullptr, analytics, rewarded);
  model->ShowView(nullptr);
  game.Step();
  // The test keeps its own hold on the sequence, so it can still ask for its state once the dialog
  // has let go of it.
  auto sequence = model->PageSequence();
  ASSERT_NE(sequence, nullptr);
  EXPECT_TRUE(sequence->IsActive());
  model->Dispose();
  EXPECT_FALSE(sequence->IsActive());
  // Under the address sanitizer this proves no step of the page runs against the freed view.
  StepSeconds(2.0);
  EXPECT_EQ(model->PageSequence(), nullptr);
}

TEST_F(LevelDialogsTest, HidingTheFinishDialogKillsItsPageSequenceThoughTheViewModelLivesOn) {
  auto model = Make<FinishRegularDialogViewModel>(nullptr, nullptr, nullptr, nullptr, analytics, rewarded);
  model->ShowView(nullptr);
  game.Step();
  auto sequence = model->PageSequence();
  ASSERT_NE(sequence, nullptr);
  model->HideView(nullptr);
  // Gives the hide time to finish. After it the view is gone while the model is still usable, so
  // the sequence must have been stopped by the hiding and not by disposal.
  StepSeconds(0.3);
  EXPECT_EQ(model->ModelView(), nullptr);
  EXPECT_FALSE(model->IsDisposed());
  EXPECT_FALSE(sequence->IsActive());
  EXPECT_EQ(model->PageSequence(), nullptr);
}

TEST_F(LevelDialogsTest, TheRewardedStarWithoutAnAdReadyDoesNothingAndAFailedRewardKeepsTheDialog) {
  auto model = Make<FinishRegularDialogViewModel>(nullptr, nullptr, nullptr, nullptr, analytics, rewarded);
  model->ShowView(nullptr);
  StepSeconds(1.5);
  auto* view = model->ModelView();
  // Calls the handler directly, so the handler's own check for a ready ad is tested and not only
  // the disabled button.
  view->OnAdButtonClick();
  EXPECT_TRUE(rewarded->shows.empty());
  rewarded->BecomeReady();
  // The open dialog follows the placement's event; it does not have to be shown again.
  EXPECT_TRUE(view->Parts().AdButton->Interactable());
  Click(view->Parts().AdButton);
  // The placement is asked once and answers without a reward, since the script's reward flag is
  // still false. The dialog must stay open with its continue button usable.
  EXPECT_EQ(rewarded->shows, (std::vector<std::string>{"add_one_star"}));
  EXPECT_FALSE(model->IsDisposed());
  EXPECT_TRUE(view->Parts().ContinueButton->Interactable());
}

// The extra star and the lives are offered only with an ad ready: each button takes taps and looks on
// exactly then, from the moment the dialog shows, and goes back off when a show used the ad up
// without a reward.
TEST_F(LevelDialogsTest, TheStarAndLivesButtonsLookTheWayTheyActAndFollowThePlacement) {
  // The button and its look are fetched through functions because the dialog does not exist until
  // the row is opened.
  struct Case {
    const char* button;
    std::function<std::shared_ptr<IViewModel>()> open;
    std::function<platform::gui::Button*()> adButton;
    std::function<UIAdButtonComponent*()> look;
    const char* placement;
  };
  // Filled in by each row's open function and read by its other functions, which capture these by
  // reference; they must therefore outlive the table.
  std::shared_ptr<FinishRegularDialogViewModel> finish;
  std::shared_ptr<FailStuffDialogViewModel> stuff;
  const Case cases[] = {
      {"the finish dialog's x2",
       [&] { return finish = Make<FinishRegularDialogViewModel>(nullptr, nullptr, nullptr, nullptr, analytics, rewarded); },
       [&] { return finish->ModelView()->Parts().AdButton; },
       [&] { return finish->ModelView()->Parts().AdButtonLook; }, "add_one_star"},
      {"the hidden-stuff fail dialog's +3 lives",
       [&] { return stuff = Make<FailStuffDialogViewModel>(nullptr, nullptr, rewarded); },
       [&] { return stuff->ModelView()->AdButton(); }, [&] { return stuff->ModelView()->AdButtonLook(); },
       "add_stuff_lives"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The placement is shared by both rows, and the first row leaves changed flags and a recorded
    // show behind.
    rewarded->ready = false;
    rewarded->reward = false;
    rewarded->usedUpByShow = true;
    rewarded->shows.clear();
    auto model = c.open();
    model->ShowView(nullptr);
    StepSeconds(1.5);
    EXPECT_EQ(AdButtonState(c.adButton(), c.look()), "off") << "no ad is ready";
    rewarded->BecomeReady();
    EXPECT_EQ(AdButtonState(c.adButton(), c.look()), "on");
    Click(c.adButton());
    EXPECT_EQ(rewarded->shows, (std::vector<std::string>{c.placement}));
    EXPECT_EQ(AdButtonState(c.adButton(), c.look()), "off") << "the show used the ad up without a reward";
    // The first dialog is closed before the next row opens, because both would listen to the same
    // placement and share one container.
    model->HideViewAndDispose(nullptr);
    StepSeconds(1.0);
  }
}

TEST_F(LevelDialogsTest, TheFailDialogsContinueLooksOnOnlyWithAnAdButAlwaysTakesTheTap) {
  auto model = Make<FailDialogViewModel>(nullptr, nullptr, nullptr, nullptr, nullptr, analytics, rewarded);
  model->ShowView(nullptr);
  StepSeconds(0.5);
  const FailDialog::Widgets& parts = model->ModelView()->Parts();
  ASSERT_NE(parts.ContinueButtonLook, nullptr);
  EXPECT_FALSE(parts.ContinueButtonLook->IsOn());
  EXPECT_EQ(parts.ContinueButtonLook->Image()->Color(), Colors::ButtonOff);
  // Unlike the star and lives buttons, this one takes taps while it looks off, so the check that
  // look and action agree does not apply to it.
  EXPECT_TRUE(parts.ContinueButton->Interactable());
  rewarded->BecomeReady();
  EXPECT_TRUE(parts.ContinueButtonLook->IsOn());
  EXPECT_EQ(parts.ContinueButtonLook->Image()->Color(), Colors::ButtonOn);
  EXPECT_EQ(parts.ContinueButtonLook->FrameImage()->Color(), Colors::ButtonFrameOn);
}

TEST_F(LevelDialogsTest, TheFailDialogsContinueActsEvenWithoutAnAdAndStaysUsableWhenNoRewardCame) {
  auto model = Make<FailDialogViewModel>(nullptr, nullptr, nullptr, nullptr, nullptr, analytics, rewarded);
  model->ShowView(nullptr);
  StepSeconds(0.5);
  auto* view = model->ModelView();
  EXPECT_EQ(view->Parts().ContinueText->Text(), "+ 60 sec");
  // No ad is ready here, yet the tap must still reach the placement, which answers without a
  // reward at once.
  Click(view->Parts().ContinueButton);
  Click(view->Parts().ContinueButton);
  // Both taps reach the placement: the first failed reward did not lock the button.
  EXPECT_EQ(rewarded->shows, (std::vector<std::string>{"add_time", "add_time"}));
  EXPECT_FALSE(model->IsDisposed());
  EXPECT_TRUE(view->Parts().ContinueButton->Interactable());
  EXPECT_TRUE(view->Parts().RestartButton->Interactable());
  EXPECT_EQ(analytics->lines.back(), "pop_up fail_dialog user clicked");
}

TEST_F(LevelDialogsTest, AGrantedExtraTimeRewardClosesTheFailDialogAndTheLevelGoesOn) {
  StartRegularLevel();
  rewarded->ready = true;
  rewarded->reward = true;
  auto data = game.Resolve<GamePlayDataService>();
  // The same object is read again after the reward. The counters are compared with their earlier
  // values, so the test does not depend on them starting at 0.
  auto stats = data->GamePlayData()->StorageData().PlayerStatistics().GetData();
  ASSERT_NE(stats, nullptr);
  const int32_t allTime = stats->ADSRewardedAddTime;
  const int32_t inDay = stats->ADSRewardedAddTimeInDay;
  // The data service comes last and is passed only here, because this test checks the counters
  // kept in it. The level manager is passed so that the reward has a running level to act on.
  auto model =
      Make<FailDialogViewModel>(nullptr, nullptr, levelManager, nullptr, nullptr, analytics, rewarded, data);
  model->ShowView(nullptr);
  StepSeconds(0.5);
  Click(model->ModelView()->Parts().ContinueButton);
  StepSeconds(0.5);
  EXPECT_TRUE(model->IsDisposed());
  // The reward must close the dialog without leaving the level.
  EXPECT_TRUE(IsInGame());
  EXPECT_EQ(stats->ADSRewardedAddTime, allTime + 1) << "the watched extra time is counted";
  EXPECT_EQ(stats->ADSRewardedAddTimeInDay, inDay + 1);
}

// Every rewarded button: once the reward is granted the dialog is locked while it hides, so taps that
// land during the hide (and a late "ad ready") show no second ad and grant nothing twice.
TEST_F(LevelDialogsTest, AGrantedRewardLocksEveryRewardedDialogBeforeItActs) {
  StartRegularLevel();
  // The placement stays ready after a show, because the flag that uses up the ad is left false. A
  // second show would therefore be possible, and only the dialog's lock can prevent it.
  rewarded->ready = true;
  rewarded->reward = true;

  auto finish = Make<FinishRegularDialogViewModel>(nullptr, nullptr, nullptr, nullptr, analytics, rewarded);
  finish->ShowView(nullptr);
  StepSeconds(1.5);
  auto* finishView = finish->ModelView();
  finishView->OnAdButtonClick();
  // The event arrives while the dialog is hiding. A listener that simply followed readiness would
  // switch the button back on, so the second tap comes after it.
  rewarded->BecomeReady();
  finishView->OnAdButtonClick();
  // The continue button must be locked together with the ad button, or a tap during the hide could
  // start a second way out of the dialog.
  EXPECT_FALSE(finishView->Parts().AdButton->Interactable());
  EXPECT_FALSE(finishView->Parts().ContinueButton->Interactable());
  EXPECT_EQ(rewarded->shows.size(), 1u);
  auto transitions = game.Resolve<TransitionManager>();
  // The granted star leads back to the menu. The next level is started only after that transition
  // has ended, so the two do not overlap.
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); }));

  StartRegularLevel();
  // Cleared so that each dialog's single show is counted on its own.
  rewarded->shows.clear();
  auto fail = Make<FailDialogViewModel>(nullptr, nullptr, levelManager, nullptr, nullptr, analytics, rewarded);
  fail->ShowView(nullptr);
  StepSeconds(0.5);
  auto* failView = fail->ModelView();
  // Both taps call the handler directly and with no step in between, so the second lands before
  // the hide has had any time to finish.
  failView->OnContinueButtonClick();
  failView->OnContinueButtonClick();
  EXPECT_FALSE(failView->Parts().ContinueButton->Interactable());
  EXPECT_FALSE(failView->Parts().RestartButton->Interactable());
  EXPECT_EQ(rewarded->shows.size(), 1u);

  rewarded->shows.clear();
  auto stuff = Make<FailStuffDialogViewModel>(nullptr, nullptr, rewarded);
  stuff->ShowView(nullptr);
  StepSeconds(0.5);
  auto* stuffView = stuff->ModelView();
  stuffView->OnAdButtonClick();
  rewarded->BecomeReady();
  stuffView->OnAdButtonClick();
  EXPECT_FALSE(stuffView->AdButton()->Interactable());
  // The exit is locked too, so the player cannot leave the level while the granted lives are being
  // applied.
  EXPECT_FALSE(stuffView->ExitButton()->Interactable());
  EXPECT_EQ(rewarded->shows.size(), 1u);
}

// The lock against ads that answer late: two shows pending on one dialog grant one star, and an
// answer that comes after the player left the dialog grants nothing.
TEST_F(LevelDialogsTest, ALateRewardGrantsOnceAndNothingOnceTheDialogIsGone) {
  // Replaces the scripted placement, whose immediate answer could never leave two shows waiting at
  // the same time.
  auto late = std::make_shared<LateRewarded>();
  auto stars = game.Resolve<StarsManager>();
  auto progression = game.Resolve<StarsProgressionService>();
  auto transitions = game.Resolve<TransitionManager>();
  // Both halves compare with this one count: the first must raise it by one and the second must
  // leave it there.
  const int32_t before = progression->CurrentCount();

  StartRegularLevel();
  // The real stars manager is passed in, so a granted star shows up in the progression count.
  auto twice = Make<FinishRegularDialogViewModel>(nullptr, nullptr, stars, nullptr, analytics, late);
  twice->ShowView(nullptr);
  StepSeconds(1.5);
  twice->ModelView()->OnAdButtonClick();
  twice->ModelView()->OnAdButtonClick();
  // Showing an ad does not lock the dialog; only a granted reward does. That is why two shows can
  // be waiting here.
  ASSERT_EQ(late->pending.size(), 2u);
  // Both callbacks run one after the other in this call with a reward. The first grants the star
  // and locks the dialog, and the second must find the lock, giving one star and not two.
  late->Answer(true);
  EXPECT_EQ(progression->CurrentCount(), before + 1);
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); }));
  EXPECT_TRUE(twice->IsDisposed());

  StartRegularLevel();
  auto left = Make<FinishRegularDialogViewModel>(nullptr, nullptr, stars, nullptr, analytics, late);
  left->ShowView(nullptr);
  StepSeconds(1.5);
  // The ad is left unanswered while the player exits, so its callback is still waiting when the
  // dialog is gone.
  left->ModelView()->OnAdButtonClick();
  Click(left->ModelView()->Parts().ExitButton);
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); }));
  ASSERT_TRUE(left->IsDisposed());
  // The test still holds the model, so the callback has an object to reach, and it is the disposed
  // state that must stop the star.
  late->Answer(true);
  EXPECT_EQ(progression->CurrentCount(), before + 1);
}

TEST_F(LevelDialogsTest, GivingUpWithoutARestartDialogLeavesTheLevelAndCostsALife) {
  StartRegularLevel();
  auto lives = game.Resolve<LivesService>();
  const int32_t before = lives->LivesCount();
  // The lives service is given but no UX service, so giving up leaves the level directly instead
  // of opening the restart dialog.
  auto model = Make<FailDialogViewModel>(lives, nullptr, levelManager, nullptr, nullptr, analytics, rewarded);
  model->ShowView(nullptr);
  StepSeconds(0.5);
  auto* view = model->ModelView();
  // The block that warns of the lost life shows only when lives are limited.
  EXPECT_EQ(view->Parts().GiveUpWithFineBlock->ActiveSelf(), !lives->IsInfiniteLives());
  Click(view->Parts().RestartButton);
  EXPECT_EQ(analytics->lines.back(), "pop_up fail_dialog user closed");
  // With infinite lives giving up is free; otherwise exactly one life goes, say from 5 to 4.
  EXPECT_EQ(lives->LivesCount(), lives->IsInfiniteLives() ? before : before - 1);
  EXPECT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }));
  EXPECT_TRUE(model->IsDisposed());
}

TEST_F(LevelDialogsTest, GivingUpWithTheUxServiceOpensTheRestartDialog) {
  auto ux = game.Resolve<UXService>();
  // The UX service alone decides the outcome here: with it, the restart button opens another
  // dialog, even with no level running.
  auto model = Make<FailDialogViewModel>(nullptr, ux, nullptr, nullptr, nullptr, analytics, rewarded);
  model->ShowView(nullptr);
  StepSeconds(0.5);
  Click(model->ModelView()->Parts().RestartButton);
  StepSeconds(0.5);
  std::shared_ptr<RestartDialogViewModel> restart;
  // The restart dialog is looked up in the game's own view model service, since the test did not
  // make it. The lookup hands the model over through its argument, which is then checked for null.
  ASSERT_TRUE(game.Resolve<ViewModelService>()->ContainsType<RestartDialogViewModel>(restart) && restart);
  ASSERT_NE(restart->ModelView(), nullptr);
  EXPECT_TRUE(restart->ModelView()->IsShowing());
  // The fail dialog must be gone by now, so the two are not left open on top of each other.
  EXPECT_TRUE(model->IsDisposed());
}

TEST_F(LevelDialogsTest, TheStuffFailDialogsAdButtonWithNoAdReadyDoesNothingAndExitLeaves) {
  StartRegularLevel();
  auto model = Make<FailStuffDialogViewModel>(nullptr, nullptr, rewarded);
  model->ShowView(nullptr);
  StepSeconds(0.5);
  auto* view = model->ModelView();
  EXPECT_EQ(view->AdText()->Text(), "3");
  EXPECT_FALSE(view->AdButton()->Interactable());
  // The button is off, so the handler is called directly to show that it also refuses by itself
  // when no ad is ready.
  view->OnAdButtonClick();
  EXPECT_TRUE(rewarded->shows.empty());
  EXPECT_FALSE(model->IsDisposed());
  Click(view->ExitButton());
  EXPECT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }));
  EXPECT_TRUE(model->IsDisposed());
}

TEST_F(LevelDialogsTest, TheStuffFinishDialogsExitSendsItsPopupAndLeaves) {
  StartRegularLevel();
  auto model = Make<FinishStuffDialogViewModel>(analytics);
  model->EnableView(false);
  model->ShowView(nullptr);
  StepSeconds(0.6);
  // By 0.6 seconds after the show the shine has reached its full scale.
  EXPECT_FLOAT_EQ(model->ModelView()->Shine()->LocalScale().x, 1.0f);
  Click(model->ModelView()->ExitButton());
  EXPECT_EQ(analytics->lines, (std::vector<std::string>{"pop_up staff_finish_dialog user clicked"}));
  EXPECT_TRUE(game.StepUntil([&] { return gameManager->IsMenu(); }));
  EXPECT_TRUE(model->IsDisposed());
}

TEST_F(LevelDialogsTest, WithoutAnyRewardedAdsTheFallbackPlacementReportsNoReward) {
  platform::LogCapture log;
  UnavailableRewardedPlacement placement;
  // Starts as true, so the check passes only if the callback really ran and reported false.
  bool rewardedResult = true;
  placement.Show("add_time", [&](bool r) { rewardedResult = r; });
  EXPECT_FALSE(rewardedResult);
  EXPECT_FALSE(placement.IsReady());
  EXPECT_TRUE(log.Contains("[RewardedPlacement] No rewarded ad is available for add_time"));
}

}  // namespace
}  // namespace game::level_dialogs_test

namespace game::level_dialogs_test {
namespace {

// The four dialogs as the game makes them (its own dialog container, translations and collaborators),
// drawn over a running level next to the test binary, to look at.
TEST_F(LevelDialogsTest, EveryLevelDialogIsDrawnOverARunningLevel) {
  StartRegularLevel();
  // On Linux this link points to the running test binary, so the pictures land beside it whatever
  // the working directory is.
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
  // Models made by this service open in the game's own container, not in the one the fixture set
  // up.
  auto models = game.Resolve<ViewModelService>();
  // Takes whichever model type was just shown, so one helper serves all the dialogs. It closes
  // each one and waits before returning, so the next picture does not show two dialogs at once.
  auto draw = [&](auto model, const char* file) {
    StepSeconds(1.5);
    EXPECT_TRUE(game.SaveScreenshot(folder / file));
    // The middle of the dialog over the dimmed level at the screen's edge.
    EXPECT_TRUE(testing_support::ScreenshotShows(folder / file, {0.40f, 0.42f, 0.60f, 0.50f}, {0.0f, 0.30f, 0.07f, 0.70f}));
    model->HideViewAndDispose(nullptr);
    StepSeconds(1.0);
  };
  draw(models->CreateAndShowIfNotExist<FinishRegularDialogViewModel>(nullptr), "dialog_finish_regular.png");
  draw(models->CreateAndShowIfNotExist<FailDialogViewModel>(nullptr), "dialog_fail_regular.png");
  draw(models->CreateAndShowIfNotExist<FailStuffDialogViewModel>(nullptr), "dialog_fail_stuff.png");
  draw(models->CreateAndShowIfNotExist<FinishStuffDialogViewModel>(nullptr), "dialog_finish_stuff.png");
}

}  // namespace
}  // namespace game::level_dialogs_test

namespace game::level_dialogs_test {
namespace {

// The star page of the regular finish dialog a moment after its star took off: the star streaks
// towards the small star with its golden trail and sparkles, drawn to look at.
TEST_F(LevelDialogsTest, TheFinishDialogsStarIsDrawnMidFlightWithItsTrail) {
  StartRegularLevel();
  const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
  auto model = game.Resolve<ViewModelService>()->CreateAndShowIfNotExist<FinishRegularDialogViewModel>(nullptr);
  // The waits place the picture inside a short animation, so a change to the timing of the
  // dialog's pages may need new values here.
  StepSeconds(1.0);
  model->ModelView()->OnBlankButtonClick();  // past the character page, if it shows
  StepSeconds(1.1);                          // the star page's intro, then about a third of the flight
  const auto file = folder / "dialog_finish_star_flight.png";
  EXPECT_TRUE(game.SaveScreenshot(file));
  testing_support::ScreenshotPixels shot(file);
  // Stops before the pixels are read if the picture did not load.
  ASSERT_TRUE(shot.Loaded());
  int golden = 0;
  for (int y = 0; y < shot.Height(); ++y) {
    for (int x = 0; x < shot.Width(); ++x) {
      const auto p = shot.At(x, y);
      // Golden means strong red, fairly strong green and weak blue: (255, 210, 60) counts, while
      // white fails on its blue of 255.
      if (p.r > 230 && p.g > 180 && p.b < 150) ++golden;
    }
  }
  // The count covers the whole picture, including the level behind the dialog, so it shows that
  // enough gold was drawn but not where.
  EXPECT_GT(golden, 400) << "the star, its trail and its sparkles are golden";
  model->HideViewAndDispose(nullptr);
  StepSeconds(1.0);
}

}  // namespace
}  // namespace game::level_dialogs_test
