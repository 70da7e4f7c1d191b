/*
 * Plays regular levels to a win, a time-out, a leave or a restart and checks what
 * LevelRegularService does about each: the stored counters, the analytics events, the dialogs, the
 * HUD and its own events. A test starts a level through the fixture, finds items or shortens the
 * timer, steps frames, and then reads the service, the store and the events file. Several checks
 * depend on the frame they are made in, so added or removed steps can change what a test proves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/level/data/game_play_settings.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_timer.h"
#include "game/level/progression/regular_level_progression_service.h"
#include "game/level/progression/stars_manager.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/exceptions.h"
#include "platform/gui/canvas_group.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/app/log.h"
#include "platform/json/json_text.h"
#include "tests/game/level_services/level_services_fixture.h"

namespace game::level_services_test {
namespace {

class RegularLevelServiceTest : public LevelServicesFixture {
 protected:
  std::vector<SentEvent> FinishPopups() const {
    std::vector<SentEvent> popups;
    // The event name is not specific to the finish dialog, so the popup id picks out the right
    // ones.
    for (auto& event : Events("pop_up")) {
      if (event.params.value("pop_up_id", "") == "regular_finish_dialog") popups.push_back(event);
    }
    return popups;
  }
  // The list sizes are read from the game's own settings, so the tests keep working when levels or
  // gradients are added.
  size_t LevelCount() { return game.Resolve<GamePlaySettings>()->allLevels.size(); }
  size_t LevelGradientCount() { return game.Resolve<GamePlaySettings>()->gradientSettings.levelGradients.size(); }
  size_t ItemGradientCount() { return game.Resolve<GamePlaySettings>()->gradientSettings.itemGradients.size(); }
};

TEST_F(RegularLevelServiceTest, AWinMovesEveryStoredCounterOnByOneAndSavesTheDocument) {
  fastData->SetLevelCompletedCount(4);
  // Stored past the end of their lists: each is read modulo its list and written back plus one.
  ASSERT_GT(LevelGradientCount(), 0u);
  // The sizes are used as divisors below, so neither list may be empty.
  ASSERT_GT(ItemGradientCount(), 0u);
  // With 5 level gradients the stored 6 is read as 6 % 5 = 1 and written back as 2. The item
  // number is twice its list's size, so it is read as 0 and written back as 1.
  fastData->SetGradientLevelNumber(static_cast<int32_t>(LevelGradientCount()) + 1);
  fastData->SetGradientItemNumber(static_cast<int32_t>(ItemGradientCount()) * 2);
  StartRegularLevel(3);
  const int32_t starsBefore = Stars();

  // No time is stepped between this and the checks, so the win must be counted and saved by the
  // end of the last tap's frame.
  FindItems();

  EXPECT_TRUE(regularService->IsLevelEnded());
  EXPECT_EQ(fastData->LevelCompletedCount(), 5);
  EXPECT_EQ(game.Store().GetString("player_level"), "4");
  EXPECT_EQ(game.Store().GetString("player_gradient"), std::to_string(1 % LevelGradientCount() + 1));
  EXPECT_EQ(game.Store().GetString("item_gradient"), "1");
  EXPECT_FALSE(Presenter().Timer().IsRunning());
  ASSERT_TRUE(IsBound<StarsManager>());
  EXPECT_EQ(Stars(), starsBefore + 1);
  // Parsed from the stored text, so this proves that the new star was saved and not just changed
  // in memory.
  const auto document = platform::json::ParseText(game.Store().GetString("data"), "data");
  EXPECT_EQ(document["player_stars"]["StarsCount"], starsBefore + 1);
}

TEST_F(RegularLevelServiceTest, AWinSendsStartThenFinishWithTheLevelsFacts) {
  StartRegularLevel(2);
  // The name and the time limit are taken from the live level before the win, to compare with what
  // the events report.
  const std::string name = Presenter().Model().Name();
  const float estimate = Presenter().Timer().EstimatedTime();
  FindItems();
  game.Step();

  auto starts = Events("level_start");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].params["level_number"], 2);
  EXPECT_EQ(starts[0].params["level_name"], name);
  EXPECT_EQ(starts[0].params["game_mode"], "regular");
  auto finishes = Events("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  const auto& p = finishes[0].params;
  EXPECT_EQ(p["result"], "win");
  EXPECT_EQ(p["level_number"], 2);
  EXPECT_EQ(p["level_name"], name);
  EXPECT_FLOAT_EQ(p["time_limit"].get<float>(), estimate);
  // The event gives progress in percent, while the presenter's GetProgress01 gives a share from 0
  // to 1.
  EXPECT_FLOAT_EQ(p["progress"].get<float>(), 100.0f);
  EXPECT_EQ(p["missclicks"], 0);
  EXPECT_EQ(p["game_mode"], "regular");
}

TEST_F(RegularLevelServiceTest, TheFinishDialogOpensOnlyAfterTwoThirdsOfASecondThenTheNextLevelStarts) {
  platform::LogCapture log;
  StartRegularLevel(1);
  FindItems();
  // 0.55 seconds are 33 frames, still short of the 0.67 second wait. The 12 frames stepped further
  // down bring the total to 0.75, just past it, so the two checks enclose the moment of opening.
  StepSeconds(0.55);
  EXPECT_EQ(ShownDialog<FinishRegularDialogViewModel>(), nullptr);
  EXPECT_TRUE(FinishPopups().empty());
  EXPECT_TRUE(levelManager->IsCompletingState());

  StepSeconds(0.2);
  ASSERT_NE(ShownDialog<FinishRegularDialogViewModel>(), nullptr);
  auto popups = FinishPopups();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].params["pop_up_id"], "regular_finish_dialog");
  EXPECT_EQ(popups[0].params["show_reason"], "level_completed");
  EXPECT_EQ(popups[0].params["result"], "showed");

  // The dialog's continue builds the next stored level; the won one sends no "leave".
  ShownDialog<FinishRegularDialogViewModel>()->OnGoButtonClick();
  // The condition includes the level number, because the won level may still count as running
  // right after the click.
  ASSERT_TRUE(game.StepUntil([&] { return IsLevelRunning() && Presenter().Model().Number() == 2; }));
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"win"}));
  EXPECT_EQ(Events("level_start").size(), 2u);
}

TEST_F(RegularLevelServiceTest, WinningTheLastLevelOfTheListStoresTheNextNumberAndTheCycleStartsAgain) {
  const int32_t last = static_cast<int32_t>(LevelCount());
  StartRegularLevel(last);
  FindItems();
  // The stored number keeps growing past the end of the list, and the service maps it back into
  // the list: in a list of 50 levels, 51 stands for level 1.
  EXPECT_EQ(fastData->LevelNumber()->GetData(), last + 1);
  EXPECT_EQ(regularService->GetRegularLevelNumber(), 1);
  const std::string firstName = game.Resolve<GamePlaySettings>()->GetLevelByLevelNumber(1).Value.LevelName();
  // 120 frames are two seconds, well past the dialog's delay.
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FinishRegularDialogViewModel>() != nullptr; }, 120));
  ShownDialog<FinishRegularDialogViewModel>()->OnGoButtonClick();

  // The model keeps the stored number, last + 1, although it shows the first level's content, as
  // its name proves.
  ASSERT_TRUE(game.StepUntil([&] { return IsLevelRunning() && Presenter().Model().Number() == last + 1; }));
  EXPECT_EQ(Presenter().Model().Name(), firstName);
  // Only the very first level is the tutorial level, not its repeat in the next cycle.
  EXPECT_FALSE(regularService->IsTutorialLevel());
}

TEST_F(RegularLevelServiceTest, OnlyTheStoredFirstLevelIsTheTutorialLevel) {
  StartRegularLevel(1);
  // The fixture has already marked the tutorial as completed, so being the tutorial level does not
  // depend on whether the tutorial was done.
  EXPECT_TRUE(regularService->IsTutorialLevel());
  EXPECT_EQ(regularService->IsTutorialCompleted(), fastData->IsTutorialCompleted());
  fastData->SetIsTutorialCompleted(true);
  EXPECT_TRUE(regularService->IsTutorialCompleted());
}

TEST_F(RegularLevelServiceTest, ATimeOutSendsLoseAndOpensTheFailDialogAtOnceWithoutALaterLeave) {
  platform::LogCapture log;
  StartRegularLevel(1);
  const int32_t completed = fastData->LevelCompletedCount();
  LevelTimer& timer = Presenter().Timer();
  // Leaves 0.05 seconds, about 3 frames, so the level is lost by its own countdown and the
  // subscription below is in place before the time-out comes.
  timer.Penalty(timer.RemainingTime() - 0.05f);
  bool timedOut = false;
  platform::ScopedConnection c = timer.OnTimeOut.Subscribe([&] { timedOut = true; });
  ASSERT_TRUE(game.StepUntil([&] { return timedOut; }, 30));

  EXPECT_TRUE(regularService->IsLevelEnded());
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FailDialogViewModel>() != nullptr; }, 60));
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose"}));
  // The player leaves: back to the menu, and the ended level sends no "leave" on its way out.
  gameService->LeaveLevel(false);
  WaitUntilMenu();
  EXPECT_FALSE(regularService->HasLevel());
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose"}));
  // A loss moves neither the completed count nor the stored level number.
  EXPECT_EQ(fastData->LevelCompletedCount(), completed);
  EXPECT_EQ(fastData->LevelNumber()->GetData(), 1);
}

TEST_F(RegularLevelServiceTest, LeavingARunningLevelSendsLeaveWithWhatThePlayerDidBeforeItWasDisposed) {
  StartRegularLevel(1);
  // Three items stay hidden, so the level is still running when the player leaves it.
  FindItems(3);
  StepSeconds(0.6);
  auto empty = EmptyPoint();
  ASSERT_TRUE(empty);
  TapWorld(*empty);
  // Read before leaving, because Presenter() throws once the level is gone.
  const int found = Presenter().Model().ItemsFounded().CurrentValue();
  const int count = Presenter().Model().ItemsCount();

  gameService->LeaveLevel(false);
  WaitUntilMenu();

  EXPECT_FALSE(regularService->HasLevel());
  auto finishes = Events("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  const auto& p = finishes[0].params;
  EXPECT_EQ(p["result"], "leave");
  EXPECT_EQ(p["missclicks"], 1);
  EXPECT_GE(p["penalty_time"].get<int>(), 1);
  // The percentage is rounded down: 4 of 7 items would be 57.14 and is sent as 57.
  EXPECT_FLOAT_EQ(p["progress"].get<float>(), std::floor(100.0f * static_cast<float>(found) / static_cast<float>(count)));
  // A level that was left is not counted, so the stored number stays.
  EXPECT_EQ(game.Store().GetString("player_level"), "1");
}

TEST_F(RegularLevelServiceTest, RestartingARunningLevelSendsLeaveAndStartsTheSameLevelAfresh) {
  StartRegularLevel(2);
  FindItems(2);
  gameService->RestartLevel();
  auto transitions = game.Resolve<TransitionManager>();
  // The old level may still be current for some frames after the request. It has at least one
  // find, so a count of zero shows that the new one has taken its place.
  ASSERT_TRUE(game.StepUntil([&] { return IsLevelRunning() && Presenter().Model().ItemsFounded().CurrentValue() == 0; }));
  ASSERT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));

  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"leave"}));
  EXPECT_EQ(Events("level_start").size(), 2u);
  EXPECT_EQ(Presenter().Model().Number(), 2);
  EXPECT_TRUE(regularService->HasLevel());
  EXPECT_FALSE(regularService->IsLevelEnded());
  // The restarted level is served as the first was: winning it counts.
  FindItems();
  game.Step(3);
  // The restart adds a leave for the first run, and the win of the second run follows as an event
  // of its own.
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"leave", "win"}));
}

TEST_F(RegularLevelServiceTest, LeavingOrDisposingWithNoLevelSendsNothing) {
  EXPECT_FALSE(regularService->HasLevel());
  // Both ways out are tried on the level manager itself with no level behind them; neither may
  // produce a finish event.
  levelManager->LeaveLevel();
  WaitUntilMenu();
  levelManager->Dispose();
  game.Step(5);
  EXPECT_TRUE(Events("level_finish").empty());
  EXPECT_FALSE(regularService->HasLevel());
}

TEST_F(RegularLevelServiceTest, AFinishDialogWhoseLevelWasLeftDuringTheWaitNeverOpens) {
  platform::LogCapture log;
  StartRegularLevel(1);
  FindItems();
  // The level goes at once, before its dialog's wait is over.
  levelManager->Dispose();
  // One second is longer than the dialog's wait, so a dialog still pending would have opened by
  // now.
  StepSeconds(1.0);
  EXPECT_EQ(ShownDialog<FinishRegularDialogViewModel>(), nullptr);
  EXPECT_TRUE(FinishPopups().empty());
  // The level had already ended with a win, so disposing it does not add a leave.
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"win"}));
}

TEST_F(RegularLevelServiceTest, EachOutcomeIsRaisedInOrderOnceTheServiceHasDoneItsOwnPart) {
  platform::LogCapture log;
  // The handlers check the service's state while the event is being raised, since the order of the
  // event and the service's own work could not be told afterwards. The list is declared before the
  // connections, so it outlives the handlers that write to it.
  std::vector<std::string> raised;
  platform::ConnectionBag c;
  c += regularService->OnLevelShown.Subscribe([&](const std::shared_ptr<RegularLevel>& level) {
    raised.push_back("shown");
    EXPECT_TRUE(regularService->HasLevel());
    // A shown level is known to the service, but its countdown has not begun; the started event
    // comes once it runs.
    EXPECT_FALSE(level->RegularPresenter().Timer().IsRunning());
  });
  c += regularService->OnLevelStarted.Subscribe([&](const std::shared_ptr<RegularLevel>& level) {
    raised.push_back("started");
    EXPECT_TRUE(level->RegularPresenter().Timer().IsRunning()) << "raised before the presenter started";
  });
  c += regularService->OnLevelWon.Subscribe([&](const std::shared_ptr<RegularLevel>& level) {
    raised.push_back("won");
    EXPECT_TRUE(regularService->IsLevelEnded());
    EXPECT_FALSE(level->RegularPresenter().Timer().IsRunning());
    EXPECT_EQ(fastData->LevelNumber()->GetData(), 2) << "raised before the win was counted";
    EXPECT_EQ(game.Store().GetString("player_level"), "2") << "raised before the document was saved";
  });
  c += regularService->OnLevelTimedOut.Subscribe([&](const std::shared_ptr<RegularLevel>&) {
    raised.push_back("timed out");
    EXPECT_TRUE(regularService->IsLevelEnded());
  });
  c += regularService->OnLevelReleased.Subscribe([&] {
    raised.push_back("released");
    EXPECT_FALSE(regularService->HasLevel());
    // The service has dropped the level and cleared its ended flag before it raises the release,
    // so a handler finds it ready for the next level.
    EXPECT_FALSE(regularService->IsLevelEnded());
  });

  StartRegularLevel(1);
  FindItems();
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FinishRegularDialogViewModel>() != nullptr; }, 120));
  ShownDialog<FinishRegularDialogViewModel>()->OnGoButtonClick();
  ASSERT_TRUE(game.StepUntil([&] { return IsLevelRunning() && Presenter().Model().Number() == 2; }));
  LevelTimer& timer = Presenter().Timer();
  // The second level is lost by its own countdown, with about 3 frames left to run.
  timer.Penalty(timer.RemainingTime() - 0.05f);
  ASSERT_TRUE(game.StepUntil([&] { return regularService->IsLevelEnded(); }, 30));
  gameService->LeaveLevel(false);
  WaitUntilMenu();

  // The won level is released before the next one is shown, so the two never overlap for a
  // listener. The timed-out level is released when the player leaves.
  EXPECT_EQ(raised, (std::vector<std::string>{"shown", "started", "won", "released", "shown", "started", "timed out",
                                              "released"}));
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"win", "lose"}));
}

// What the whole of a HUD content adds up to for its pause button (the drawn alpha and the taps).
platform::gui::GroupState PauseState(const ContentRegular& content) {
  return platform::gui::CanvasGroup::Resolve(content.Pause()->gameObject());
}

TEST_F(RegularLevelServiceTest, TheHUDHidesWithTheFinishDialogThenFadesOutAndLetsTapsThrough) {
  platform::LogCapture log;
  StartRegularLevel(1);
  ContentRegular* content = Content<ContentRegular>();
  ASSERT_NE(content, nullptr);
  ASSERT_NE(content->Pause(), nullptr);
  FindItems();
  // Still before the dialog opens, so the HUD must be fully drawn and take taps although the level
  // is already won.
  StepSeconds(0.55);
  EXPECT_FALSE(content->IsHUDHidden());
  EXPECT_FLOAT_EQ(PauseState(*content).alpha, 1.0f);
  EXPECT_TRUE(PauseState(*content).blocksRaycasts);

  StepSeconds(0.2);
  ASSERT_NE(ShownDialog<FinishRegularDialogViewModel>(), nullptr);
  // The content is still the same object, so the readings below follow one HUD through its fade.
  ASSERT_EQ(Content<ContentRegular>(), content);
  EXPECT_TRUE(content->IsHUDHidden());
  // Still fading: drawn, but on its way out.
  EXPECT_GT(PauseState(*content).alpha, 0.0f);
  // The dialog opened at about 0.67 seconds and the clock stands at 0.75, so less than a tenth of
  // a second of the fade has passed.
  EXPECT_LT(PauseState(*content).alpha, 1.0f);

  // A tenth of a second more than the whole fade, so the end values can be compared exactly.
  StepSeconds(ContentRegular::kHideSeconds + 0.1);
  EXPECT_FLOAT_EQ(PauseState(*content).alpha, 0.0f);
  EXPECT_FALSE(PauseState(*content).blocksRaycasts);
  EXPECT_FALSE(PauseState(*content).interactable);
}

TEST_F(RegularLevelServiceTest, TheLevelAfterAWinStartsWithItsWholeHUD) {
  platform::LogCapture log;
  StartRegularLevel(1);
  FindItems();
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FinishRegularDialogViewModel>() != nullptr; }, 120));
  // Leaves the dialog open for a second, so the hiding of the HUD is well under way before the
  // next level is asked for.
  StepSeconds(1.0);
  ShownDialog<FinishRegularDialogViewModel>()->OnGoButtonClick();
  ASSERT_TRUE(game.StepUntil([&] { return IsLevelRunning() && Presenter().Model().Number() == 2; }));
  auto transitions = game.Resolve<TransitionManager>();
  ASSERT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));

  ContentRegular* content = Content<ContentRegular>();
  ASSERT_NE(content, nullptr);
  // The hidden flag, the alpha and both input flags are checked, because the hide changed all of
  // them and each has to come back.
  EXPECT_FALSE(content->IsHUDHidden());
  EXPECT_TRUE(content->IsEnabled());
  EXPECT_FLOAT_EQ(PauseState(*content).alpha, 1.0f);
  EXPECT_TRUE(PauseState(*content).blocksRaycasts);
  EXPECT_TRUE(PauseState(*content).interactable);
}

TEST_F(RegularLevelServiceTest, EachMissingCollaboratorIsNamedByItsType) {
  auto settings = game.Resolve<GamePlaySettings>();
  auto data = game.Resolve<GamePlayDataService>();
  auto progression = game.Resolve<RegularLevelProgressionService>();
  auto stars = game.Resolve<StarsManager>();
  auto analytics = game.Resolve<IAnalyticsService>();
  struct Case {
    const char* name;
    std::function<void()> construct;
  };
  // One argument is null in each row, so the order of the constructor's checks plays no part. The
  // constructor throws before an object exists, so no half-built service is left to affect the
  // running game.
  const std::vector<Case> cases = {
      {"GamePlaySettings", [&] { LevelRegularService(nullptr, data, progression, stars, analytics); }},
      {"GamePlayDataService", [&] { LevelRegularService(settings, nullptr, progression, stars, analytics); }},
      {"RegularLevelProgressionService", [&] { LevelRegularService(settings, data, nullptr, stars, analytics); }},
      {"StarsManager", [&] { LevelRegularService(settings, data, progression, nullptr, analytics); }},
      {"IAnalyticsService", [&] { LevelRegularService(settings, data, progression, stars, nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      c.construct();
      // Reached only when a null was accepted; the other rows are still tried.
      ADD_FAILURE() << "no exception";
    } catch (const platform::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), c.name);
    }
  }
  // With all five given the constructor must succeed, which ties the exceptions above to the
  // missing argument alone.
  EXPECT_NO_THROW(LevelRegularService(settings, data, progression, stars, analytics));
}

}  // namespace
}  // namespace game::level_services_test
