/*
 * Plays hidden-stuff levels through the game's own services and checks what a win, a loss, a
 * restore and a departure leave behind. A test usually starts a level, finds items or loses the
 * lives, then steps frames until the analytics events, dialogs or menu it waits for have appeared.
 * Saved progress is read from the game play data, and for the win also from the stored JSON.
 * Timing matters throughout: the fail dialog and the win animation run on delays, so checks sit on
 * either side of them. Values belonging to a level are taken before the level is released.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"
#include "game/level/svg/svg_manager.h"
#include "platform/scene/sprite_renderer.h"
#include "game/core/utils/level_extensions.h"
#include "game/level/items/level_container.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_view_model.h"
#include "game/level/play/level_shape.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/rect_transform.h"
#include "platform/app/log.h"
#include "platform/json/json_text.h"
#include "game/level/svg/svg_manager.h"
#include "tests/game/level_services/level_services_fixture.h"

namespace game::level_services_test {
namespace {


class StuffLevelServiceTest : public LevelServicesFixture {
 protected:
  void SetUp() override {
    // A skip raised in SetUp also keeps the test body from running, so the tests can use
    // stuffService without checking it again.
    if (!stuffService) GTEST_SKIP() << "LevelStuffService is not bound in this build";
  }
  // Returns a copy, so a vector taken earlier does not follow later changes. Absent data gives an
  // empty vector, which looks the same as a list with no pictures; check the size before indexing.
  std::vector<int32_t> Completed() {
    auto stuff = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Stuff().GetData();
    return stuff ? stuff->levelsCompleted : std::vector<int32_t>{};
  }
  // Changes the live data in memory and does not ask for a save. The data pointer is not checked
  // here, so it must exist; an index past the end throws from at().
  void SetCompleted(size_t index) {
    game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Stuff().GetData()->levelsCompleted.at(index) = 1;
  }
};

TEST_F(StuffLevelServiceTest, AWinMarksExactlyThePlayedPictureCountsItAndSavesTheDocument) {
  // Three entries are needed: one marked beforehand, one won, and one after it that must stay
  // untouched.
  ASSERT_GE(Completed().size(), 3u);
  SetCompleted(0);
  // Read after the first picture was marked, so the later difference of one can come only from the
  // win.
  const int32_t completedBefore = fastData->LevelCompletedCount();
  StartStuffLevel();
  // Picture numbers start at 1 while levelsCompleted starts at 0. With index 0 already done, the
  // level that starts is number 2, which is index 1.
  ASSERT_EQ(StuffLevelNow().StuffPresenter().Model().Number(), 2);

  FindStuffItems();

  ASSERT_TRUE(StuffLevelNow().StuffGameplay().IsEnded());
  EXPECT_TRUE(stuffService->IsLevelEnded());
  // Comparing the whole vector catches a mark on a wrong picture as well as a missing one. Index 0
  // comes from the setup and index 1 from the win.
  std::vector<int32_t> expected(Completed().size(), 0);
  expected[0] = 1;
  expected[1] = 1;
  EXPECT_EQ(Completed(), expected);
  EXPECT_EQ(fastData->LevelCompletedCount(), completedBefore + 1);
  // Parsed from the store rather than from the live data, so a win that was marked in memory but
  // not saved fails here.
  const auto document = platform::json::ParseText(game.Store().GetString("data"), "data");
  EXPECT_EQ(document["player_stuff"]["levelsCompleted"][1], 1);
  EXPECT_EQ(document["player_stuff"]["levelsCompleted"][2], 0);
}

TEST_F(StuffLevelServiceTest, AWinSendsFinishWithoutATimeLimitAndShowsTheDialogWhenTheAnimationEnds) {
  platform::LogCapture log;
  StartStuffLevel();
  FindStuffItems();
  // Events leave through a queue over the following frames, so a few steps are needed before they
  // can be counted. Three frames are still too few for the win dialog, which is checked to be
  // absent below.
  game.Step(3);
  auto finishes = Events("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  const auto& p = finishes[0].params;
  EXPECT_EQ(p["result"], "win");
  EXPECT_EQ(p["time_limit"], "0");
  EXPECT_EQ(p["level_type"], "cat");
  EXPECT_EQ(p["game_mode"], "hiddenstuff");
  EXPECT_FLOAT_EQ(p["progress"].get<float>(), 100.0f);
  EXPECT_EQ(Events("level_start").size(), 1u);
  EXPECT_EQ(ShownDialog<FinishStuffDialogViewModel>(), nullptr);

  // The animation takes well under three seconds; then the dialog's exit goes back to the menu.
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FinishStuffDialogViewModel>() != nullptr; }, 180));
  ShownDialog<FinishStuffDialogViewModel>()->OnExitButtonClick();
  WaitUntilMenu();
  EXPECT_FALSE(stuffService->HasLevel());
  // Read again after the menu is back: leaving a won level must not add a second finish such as
  // "leave".
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"win"}));
}

TEST_F(StuffLevelServiceTest, LosingTheLastLifeSendsLoseAndOpensTheFailDialogAfterPoint99Seconds) {
  platform::LogCapture log;
  StartStuffLevel();
  LoseStuffLevel();
  game.Step();
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose"}));
  // The service does not count a loss as ended, although the gameplay's own IsEnded is true at
  // that point. The two flags agree only after a win, so they can't be swapped for one another.
  EXPECT_FALSE(stuffService->IsLevelEnded());

  // The two waits bracket the 0.99 s delay: at about 0.85 s the dialog must be absent, and 0.85 +
  // 0.2 = 1.05 s is past it. The 30 extra frames below leave room for the dialog to come up.
  StepSeconds(0.85);
  EXPECT_EQ(ShownDialog<FailStuffDialogViewModel>(), nullptr);
  StepSeconds(0.2);
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FailStuffDialogViewModel>() != nullptr; }, 30));
  // The player leaves; a lost level sends no "leave" on its way out.
  ShownDialog<FailStuffDialogViewModel>()->OnExitButtonClick();
  WaitUntilMenu();
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose"}));
}

TEST_F(StuffLevelServiceTest, TheDelayedFailDialogNeverOpensOnceItsLevelIsGone) {
  struct Case {
    const char* name;
    bool leaveThroughTheCurtain;  // false: the level is disposed at once
  };
  // Both cases run in the same game, so the first must be back at the menu before the second
  // starts, and their finish events add up.
  for (const Case& c : {Case{"left through the curtain", true}, Case{"disposed at once", false}}) {
    SCOPED_TRACE(c.name);
    platform::LogCapture log;
    StartStuffLevel();
    LoseStuffLevel();
    if (c.leaveThroughTheCurtain) {
      // The 0.99 s run out while the curtain covers the leaving level, then the menu is up.
      gameService->LeaveLevel(false);
      WaitUntilMenu();
    } else {
      // Disposing while the 0.99 s delay is still pending is the point of this case; the 1.5 s
      // that follow carry the game past the moment the dialog would have opened.
      levelManager->Dispose();
      StepSeconds(1.5);
      EXPECT_FALSE(stuffService->HasLevel());
      // With no level left, leaving only brings the menu back.
      levelManager->LeaveLevel();
      WaitUntilMenu();
    }
    // Waits beyond the full delay once more with the menu up, so a dialog that was merely late
    // would also be caught.
    StepSeconds(1.5);
    EXPECT_FALSE(stuffService->HasLevel());
    EXPECT_EQ(ShownDialog<FailStuffDialogViewModel>(), nullptr);
  }
  // One "lose" from each case, and no "leave" although both levels were left.
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose", "lose"}));
}

TEST_F(StuffLevelServiceTest, RestoringLivesSendsANewStartAndTheRestoredLevelGetsNoFailDialog) {
  platform::LogCapture log;
  StartStuffLevel();
  LoseStuffLevel();
  // Called without stepping a frame after the loss, so the delayed fail dialog is still pending
  // when the lives come back.
  stuffService->RestoreLives();
  auto& model = StuffLevelNow().StuffPresenter().Model();
  EXPECT_EQ(model.LivesCount().CurrentValue(), model.LivesCountOnStart());
  EXPECT_FALSE(StuffLevelNow().StuffGameplay().IsEnded());
  StepSeconds(1.5);
  EXPECT_EQ(ShownDialog<FailStuffDialogViewModel>(), nullptr);
  // One start from opening the level and one from restoring the lives.
  EXPECT_EQ(Events("level_start").size(), 2u);
  // Played on, the level can still be won.
  FindStuffItems();
  game.Step(3);
  EXPECT_EQ(FinishResults(), (std::vector<std::string>{"lose", "win"}));
}

TEST_F(StuffLevelServiceTest, LeavingARunningLevelSendsLeaveWithTheProgressMadeBeforeThePictureWent) {
  StartStuffLevel();
  FindStuffItems(2);
  // Taken while the level still exists, since the presenter can't be asked once the menu is back.
  // The bounds below rule out 0 and 100, so an event that reported an untouched or a finished
  // picture would not match.
  const float progress = LevelExtensions::GetProgress(StuffLevelNow().StuffPresenter());
  ASSERT_GT(progress, 0.0f);
  ASSERT_LT(progress, 100.0f);

  gameService->LeaveLevel(false);
  WaitUntilMenu();

  auto finishes = Events("level_finish");
  ASSERT_EQ(finishes.size(), 1u);
  EXPECT_EQ(finishes[0].params["result"], "leave");
  EXPECT_FLOAT_EQ(finishes[0].params["progress"].get<float>(), progress);
  EXPECT_FALSE(stuffService->HasLevel());
  EXPECT_EQ(Completed()[0], 0);
}

TEST_F(StuffLevelServiceTest, TheHUDHidesAsTheWinAnimationStartsLongBeforeTheDialogShows) {
  platform::LogCapture log;
  StartStuffLevel();
  ContentStuff* content = Content<ContentStuff>();
  ASSERT_NE(content, nullptr);
  ASSERT_NE(content->Home(), nullptr);
  FindStuffItems();
  ASSERT_TRUE(StuffLevelNow().StuffGameplay().IsEnded());
  // The animation waits a frame and a third of a second before it starts.
  StepSeconds(0.25);
  // 0.25 s is still inside the wait of a frame and a third of a second, so the HUD must be
  // showing.
  EXPECT_FALSE(content->IsHUDHidden());

  ASSERT_TRUE(game.StepUntil([&] { return content->IsHUDHidden(); }, 30));
  EXPECT_EQ(ShownDialog<FinishStuffDialogViewModel>(), nullptr);
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FinishStuffDialogViewModel>() != nullptr; }, 180));
  StepSeconds(ContentStuff::kHideSeconds);
  // The pointer was taken at the start of the level; this confirms that the same content is still
  // up before Home() is read through it.
  ASSERT_EQ(Content<ContentStuff>(), content);
  // Being transparent is not enough: the home button must also stop taking touches, hence the
  // check on blocksRaycasts.
  const auto home = platform::gui::CanvasGroup::Resolve(content->Home()->gameObject());
  EXPECT_FLOAT_EQ(home.alpha, 0.0f);
  EXPECT_FALSE(home.blocksRaycasts);
}

TEST_F(StuffLevelServiceTest, TheGoalPreviewsFadeOutWithTheHUDInsteadOfStayingOnScreen) {
  platform::LogCapture log;
  StartStuffLevel();
  auto svg = game.Resolve<SVGManager>();
  FindStuffItems(1);
  std::vector<platform::Ref<LevelStuffItem>> previews;
  for (const auto& copy : svg->SVGs()) {
    if (copy) previews.push_back(copy);
  }
  // Without at least one preview, the loop over the copies at the end would pass without checking
  // anything.
  ASSERT_FALSE(previews.empty()) << "the goals panel shows its previews through SVGManager";
  FindStuffItems();
  ASSERT_TRUE(StuffLevelNow().StuffGameplay().IsEnded());
  ContentStuff* content = Content<ContentStuff>();
  ASSERT_NE(content, nullptr);
  ASSERT_TRUE(game.StepUntil([&] { return content->IsHUDHidden(); }, 60));
  StepSeconds(SVGManager::kHideSeconds + 0.1);
  // The list is read afresh after the fade, and empty entries are skipped.
  for (const auto& copy : svg->SVGs()) {
    if (!copy) continue;
    for (const auto& layer : copy->renderers) {
      if (layer) {
        EXPECT_NEAR(layer->Color().a, 0.0f, 1e-4f) << "a preview left showing over the hidden HUD";
      }
    }
  }
}

TEST_F(StuffLevelServiceTest, TheWinAnimationFitsThePictureIntoTheDialogsZoneAndFliesToItsShinePoint) {
  platform::LogCapture log;
  StartStuffLevel();
  LevelStuffPresenter& presenter = StuffLevelNow().StuffPresenter();
  FindStuffItems();
  // Fetched before the dialog is shown, so the zone and shine point can be measured while the
  // animation has yet to finish.
  auto finish = ViewModelOf<FinishStuffDialogViewModel>();
  ASSERT_NE(finish, nullptr);
  FinishStuffDialog* dialog = finish->ModelView();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->AnimationZone(), nullptr);
  auto* zoneRect = dialog->AnimationZone()->gameObject().GetComponent<platform::gui::RectTransform>();
  ASSERT_NE(zoneRect, nullptr);
  const auto corners = zoneRect->WorldCorners();
  // Corners 0 and 2 are used as a diagonal; taking min and max gives a rectangle with positive
  // width and height whichever of them comes first.
  const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
  const float bottom = std::min(corners[0].y, corners[2].y), top = std::max(corners[0].y, corners[2].y);
  const float endScale = presenter.ViewModel().ScaleLevelImage(platform::Rect{left, bottom, right - left, top - bottom});
  const platform::Vector3 shine = dialog->GetWorldShinePoint();
  // Both differ from the picture's own frame, so a picture that settled where it was would show.
  const platform::Rect own = presenter.Shape().Rect();
  ASSERT_GT(std::fabs(endScale - 1.0f), 0.05f);
  // Measures from the centre of the picture's rectangle: for x -6, y -8, width 12 and height 16,
  // that is (-6 + 6, -8 + 8) = (0, 0). The shine point must lie more than one unit away.
  ASSERT_GT(std::hypot(shine.x - (own.x + own.width * 0.5f), shine.y - (own.y + own.height * 0.5f)), 1.0f);

  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FinishStuffDialogViewModel>() != nullptr; }, 180));
  const LevelStuffEnvironment& environment = presenter.ViewModel().Environment();
  ASSERT_TRUE(environment.LevelStuffImage);
  ASSERT_TRUE(environment.Container && environment.Container->ContainerForeground);
  const platform::Vector3 scale = environment.LevelStuffImage->transform().LocalScale();
  EXPECT_NEAR(scale.x, endScale, 1e-3f);
  EXPECT_NEAR(scale.y, endScale, 1e-3f);
  const platform::Vector3 foreground = environment.Container->ContainerForeground->Position();
  EXPECT_NEAR(foreground.x, shine.x, 1e-2f);
  EXPECT_NEAR(foreground.y, shine.y, 1e-2f);
  EXPECT_FALSE(
      log.Contains(platform::LogLevel::Warning, "[LevelStuffScreensPresenter] The finish dialog has no animation zone"));
}

TEST_F(StuffLevelServiceTest, EachOutcomeIsRaisedInOrderOnceTheServiceHasDoneItsOwnPart) {
  platform::LogCapture log;
  // The handlers hold this by reference. It is declared before the connection bag and is therefore
  // destroyed after it.
  std::vector<std::string> raised;
  platform::ConnectionBag c;
  c += stuffService->OnLevelShown.Subscribe([&](const std::shared_ptr<game::StuffLevel>&) {
    raised.push_back("shown");
    EXPECT_TRUE(stuffService->HasLevel());
  });
  c += stuffService->OnLevelStarted.Subscribe([&](const std::shared_ptr<game::StuffLevel>&) { raised.push_back("started"); });
  c += stuffService->OnLevelFailed.Subscribe([&](const std::shared_ptr<game::StuffLevel>& level) {
    raised.push_back("failed");
    EXPECT_TRUE(level->StuffGameplay().IsEnded());
    EXPECT_TRUE(stuffService->HasLevel());
  });
  c += stuffService->OnLevelWon.Subscribe([&](const std::shared_ptr<game::StuffLevel>& level) {
    raised.push_back("won");
    EXPECT_TRUE(stuffService->IsLevelEnded());
    // Number 1 maps to index 0. A failed ASSERT in the next line leaves only this handler, not the
    // whole test.
    const size_t index = static_cast<size_t>(level->StuffPresenter().Model().Number() - 1);
    ASSERT_LT(index, Completed().size());
    EXPECT_EQ(Completed()[index], 1) << "raised before the picture was marked";
    const auto document = platform::json::ParseText(game.Store().GetString("data"), "data");
    EXPECT_EQ(document["player_stuff"]["levelsCompleted"][index], 1) << "raised before the document was saved";
  });
  c += stuffService->OnLevelReleased.Subscribe([&] {
    raised.push_back("released");
    EXPECT_FALSE(stuffService->HasLevel());
  });

  StartStuffLevel();
  LoseStuffLevel();
  stuffService->RestoreLives();
  FindStuffItems();
  ASSERT_TRUE(game.StepUntil([&] { return ShownDialog<FinishStuffDialogViewModel>() != nullptr; }, 180));
  ShownDialog<FinishStuffDialogViewModel>()->OnExitButtonClick();
  WaitUntilMenu();

  // "started" appears once even though the lives were restored: a restore sends a second
  // "level_start" event to analytics but does not raise OnLevelStarted again.
  EXPECT_EQ(raised, (std::vector<std::string>{"shown", "started", "failed", "won", "released"}));
}

TEST_F(StuffLevelServiceTest, RestoringLivesWithNoLevelDoesNothing) {
  platform::LogCapture log;
  stuffService->RestoreLives();
  // Gives a queued event time to go out, so the empty "level_start" list means that none was sent.
  game.Step(2);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "[LevelStuffService] No hidden-stuff level"));
  EXPECT_TRUE(Events("level_start").empty());
}

}  // namespace
}  // namespace game::level_services_test
