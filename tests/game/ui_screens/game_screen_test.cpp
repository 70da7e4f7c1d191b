// The game screen against running levels: the regular content follows its level; the hidden-stuff
// content shows lives and goals; screenshots of both at two screen sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/core/tick/tickable_service.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/data/game_play_settings.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_stuff_model.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/ui/screens/game_screen_regular_view_model.h"
#include "game/ui/kit/colors.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/screens/game_screen_stuff_view_model.h"
#include "game/ui/screens/goal_ui.h"
#include "game/ui/screens/stuff_hud.h"
#include "game/ui/dialogs/settings/settings_dialog_view_model.h"
#include "game/ui/ux/ux_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/base/format.h"
#include "platform/gui/rect_transform.h"
#include "tests/game/ui_screens/ui_screens_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace game::ui_screens_test {
namespace {

// Plays real regular and hidden-stuff levels with a game screen attached and checks that the view
// follows the level. A test first starts a level, then makes a screen, which takes the presenter
// of the running level, so the order cannot be swapped. It then taps items or changes the model
// and reads counters, timer, lives and goals from the view's content. The fixture's level pointer
// holds the level, while the screen does not own it and may outlive it. The tests dispose their
// screens themselves.
class GameScreenTest : public UIScreensFixture {
 protected:
  // The constructor alone leaves the screen without a presenter; Initialize connects it to the
  // level.
  std::shared_ptr<GameScreenRegularViewModel> MakeRegularScreen() {
    auto model = std::make_shared<GameScreenRegularViewModel>(screens, game.Resolve<UXService>(),
                                                              game.Resolve<TickableService>());
    model->Initialize(Regular().SharedRegularPresenter());
    return model;
  }
  // Takes the fixture's goals object, so a test can look at its previews while the screen lives
  // and after it is disposed.
  std::shared_ptr<GameScreenStuffViewModel> MakeStuffScreen() {
    auto model = std::make_shared<GameScreenStuffViewModel>(screens, createManager, gameService, game.Resolve<UXService>(),
                                                            goals, game.Resolve<TickableService>());
    model->Initialize(Stuff().SharedStuffPresenter());
    return model;
  }
  // Leaves out items that are already gone. The plain pointers are good only while the level
  // lives.
  std::vector<SelectableItem*> RegularItems() const {
    std::vector<SelectableItem*> items;
    for (auto& item : Regular().RegularPresenter().ViewModel().GetItems()) {
      if (item) items.push_back(item.Get());
    }
    return items;
  }
  bool IsSettingsDialogOpen() {
    // The dialog is opened by a button handler that returns nothing to the test, so it is looked
    // for by type among the registered view models.
    for (const auto& model : game.Resolve<ViewModelService>()->Registers()) {
      if (dynamic_cast<SettingsDialogViewModel*>(model.get())) return true;
    }
    return false;
  }
  // Back to the menu and the fixture's own hold dropped, so nothing keeps the level alive.
  void LeaveAndForgetTheLevel() {
    levelManager->LeaveLevel();
    auto transitions = game.Resolve<TransitionManager>();
    // LeaveLevel only begins the way back. Both conditions are awaited, because the menu state
    // alone does not tell that the transition has ended.
    ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); }));
    level.reset();
  }
};

TEST_F(GameScreenTest, TheRegularScreenCountsFindsAndShowsTheCountdown) {
  StartRegularLevel();
  auto screen = MakeRegularScreen();
  GameScreen* view = screen->ModelView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsShowing());
  ContentRegular* content = view->ContentRegular();
  ASSERT_NE(content, nullptr);
  EXPECT_TRUE(content->IsEnabled());
  // One view carries both contents, and the kind of level decides which of them is enabled.
  EXPECT_FALSE(view->ContentStuff()->IsEnabled());
  // Add time and help find are offered; no level spends the projector, so its button stays off,
  // through the end-of-level show of the HUD as well.
  ASSERT_NE(content->ProjectorBooster(), nullptr);
  EXPECT_TRUE(content->AddTimeBooster()->gameObject().ActiveInHierarchy());
  EXPECT_TRUE(content->HelpFindBooster()->gameObject().ActiveInHierarchy());
  EXPECT_FALSE(content->ProjectorBooster()->gameObject().ActiveSelf());
  content->ShowHUD();
  EXPECT_FALSE(content->ProjectorBooster()->gameObject().ActiveSelf());

  auto& model = Regular().RegularPresenter().Model();
  const int count = model.ItemsCount();
  // Two different items are tapped below, so the level needs at least two.
  ASSERT_GT(count, 1);
  EXPECT_EQ(content->LevelProgress()->CountText(), platform::Format("0/{0}", count));
  auto items = RegularItems();
  ASSERT_TRUE(Tap(*items[0]));
  ASSERT_TRUE(Tap(*items[1]));
  EXPECT_EQ(model.ItemsFounded().CurrentValue(), 2);
  EXPECT_EQ(content->LevelProgress()->CountText(), platform::Format("2/{0}", count));
  // The share of items found: with 10 items, two finds fill the bar to 0.2.
  EXPECT_FLOAT_EQ(content->LevelProgress()->Fill(), 2.0f / static_cast<float>(count));

  // The view takes over the remaining time in its frame step, so one frame has to pass before the
  // two can be compared.
  game.Step();
  LevelTimer& timer = Regular().RegularPresenter().Timer();
  EXPECT_EQ(content->LevelTimer()->Time(), timer.GetRemainingTime());
  screen->Dispose();
}

TEST_F(GameScreenTest, TheCountdownTurnsRedAtTheRedZoneLimit) {
  StartRegularLevel();
  auto screen = MakeRegularScreen();
  LevelTimerHUD* element = screen->ModelView()->ContentRegular()->LevelTimer();
  LevelTimer& timer = Regular().RegularPresenter().Timer();
  game.Step();
  EXPECT_FALSE(element->IsRedZone());
  // Just above the limit, then at it: the frame step follows the timer's own red-zone rule.
  const float redZone = static_cast<float>(game.Resolve<GamePlaySettings>()->RedZoneTime);
  timer.SetIsCanPenalty(true);
  // Leaves one second more than the limit. With 120 seconds left and a limit of 30, the penalty is
  // 89 and 31 remain.
  timer.Penalty(timer.RemainingTime() - redZone - 1.0f);
  game.Step();
  EXPECT_FALSE(element->IsRedZone());
  // Takes the time from one second above the limit to about half a second below it, a margin wide
  // enough that the frames stepped here do not matter.
  timer.Penalty(1.5f);
  game.Step();
  EXPECT_TRUE(timer.IsTimerInRedZone());
  EXPECT_TRUE(element->IsRedZone());
  EXPECT_EQ(element->Time(), timer.GetRemainingTime());
  screen->Dispose();
}

TEST_F(GameScreenTest, DisposingTheRegularScreenDestroysItsViewAndStopsFollowingTheLevel) {
  StartRegularLevel();
  auto screen = MakeRegularScreen();
  // A tracking reference, so that the view can still be asked whether it is alive after the
  // dispose.
  platform::Ref<GameScreen> view(screen->ModelView());
  screen->Dispose();
  EXPECT_FALSE(view.IsAlive());
  EXPECT_TRUE(screens->Registers().empty());
  // Finds and frames after the dispose reach no handler of the gone view.
  ASSERT_TRUE(Tap(*RegularItems()[0]));
  game.Step(5);
  EXPECT_EQ(screen->ModelView(), nullptr);
}

TEST_F(GameScreenTest, AScreenDisposedBeforeItsLevelWasGivenHasNothingToRelease) {
  // No level is started and Initialize is not called, so Dispose runs with neither a presenter nor
  // a view.
  auto screen = std::make_shared<GameScreenRegularViewModel>(screens, game.Resolve<UXService>(),
                                                             game.Resolve<TickableService>());
  EXPECT_FALSE(screen->HasPresenter());
  screen->Dispose();
  EXPECT_EQ(screen->ModelView(), nullptr);
  EXPECT_TRUE(screens->Registers().empty());
}

TEST_F(GameScreenTest, AScreenThatOutlivesItsLevelReadsThePresenterAsGoneAndItsButtonsDoNothing) {
  // Holds functions instead of ready objects, because the second level can start only after the
  // first has been left.
  struct Case {
    const char* name;
    std::function<bool()> start;
    std::function<std::shared_ptr<GameScreenViewModel>()> make;
    std::function<void(GameScreen&)> press;  // every button that acts on the level
  };
  const std::vector<Case> cases = {
      {"regular", [&] { StartRegularLevel(); return level != nullptr; }, [&] { return MakeRegularScreen(); },
       [](GameScreen& view) { view.ContentRegular()->OnPauseButtonClick(); }},
      {"hidden-stuff", [&] { return StartStuffLevel(); }, [&] { return MakeStuffScreen(); },
       [](GameScreen& view) {
         view.ContentStuff()->OnPauseButtonClick();
         view.ContentStuff()->OnHomeButtonClick();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.start());
    std::shared_ptr<GameScreenViewModel> screen = c.make();
    ASSERT_NE(screen->ModelView(), nullptr);
    // A weak pointer, since a shared one would itself keep the level alive and the expiry check
    // below could not succeed.
    std::weak_ptr<ILevel> gone = level;
    LeaveAndForgetTheLevel();
    // Proves that the living screen does not own its level. If the level were still there, the
    // presses below would test nothing.
    ASSERT_TRUE(gone.expired()) << "something still owns the level";
    // HasPresenter is asked only of the regular screen; for the hidden-stuff screen the cast gives
    // null and the check is skipped.
    if (auto regular = std::dynamic_pointer_cast<GameScreenRegularViewModel>(screen)) {
      EXPECT_FALSE(regular->HasPresenter());
    }

    GameScreen* view = screen->ModelView();
    ASSERT_NE(view, nullptr);
    c.press(*view);
    game.Step(5);  // the frame step reads the countdown of a level that is gone
    // With a level present, pause would open the settings dialog and home would start a
    // transition. Neither may happen here.
    EXPECT_FALSE(IsSettingsDialogOpen());
    EXPECT_TRUE(gameManager->IsMenu());
    EXPECT_FALSE(game.Resolve<TransitionManager>()->IsRunning()) << "home started a leave of no level";
    // Disposing has to work without the level too, and still release the view.
    screen->Dispose();
    EXPECT_EQ(screen->ModelView(), nullptr);
  }
}

// The regular HUD's countdown pill and the picture beside it; the hidden-stuff lives row and the plain
// background beside it. Without the HUD each pair shows the same picture.
constexpr testing_support::PixelRegion kTimerPill{0.36f, 0.03f, 0.64f, 0.075f};
// Same height band as the pill, ending at 0.33, before the pill begins at 0.36. The numbers are
// fractions of the picture, so one region serves both sizes: about pixels 184 to 356 at a width of
// 1080, and 92 to 178 at 540.
constexpr testing_support::PixelRegion kPictureBesideIt{0.17f, 0.03f, 0.33f, 0.075f};
constexpr testing_support::PixelRegion kLivesRow{0.36f, 0.03f, 0.64f, 0.075f};
constexpr testing_support::PixelRegion kBackgroundBesideIt{0.17f, 0.03f, 0.33f, 0.075f};

TEST_F(GameScreenTest, ARegularLevelWithItsScreenIsReadableAtBothSizes) {
  StartRegularLevel();
  auto screen = MakeRegularScreen();
  auto items = RegularItems();
  // Half of the items, rounded down, so that the shot shows found and unfound ones together: of 7
  // items, 3 are tapped. The taps only dress the picture, so their results are not checked.
  for (size_t i = 0; i < items.size() / 2; ++i) Tap(*items[i], 20);
  game.Step(30);
  // Only the first entry names std::tuple; the second takes its type from it.
  for (const auto& [name, width, height] : {std::tuple{"regular_1080x1920.png", 1080, 1920}, {"regular_540x960.png", 540, 960}}) {
    EXPECT_TRUE(SaveScreenshot(name, width, height));
    EXPECT_TRUE(testing_support::ScreenshotShows(ScreenshotFile(name), kTimerPill, kPictureBesideIt));
  }
  screen->Dispose();
}

TEST_F(GameScreenTest, TheStuffScreenFollowsLivesAndBuildsTheGoalsPanel) {
  ASSERT_TRUE(StartStuffLevel());
  auto screen = MakeStuffScreen();
  GameScreen* view = screen->ModelView();
  ASSERT_NE(view, nullptr);
  ContentStuff* content = view->ContentStuff();
  EXPECT_TRUE(content->IsEnabled());
  EXPECT_FALSE(view->ContentRegular()->IsEnabled());

  auto& lives = Stuff().StuffPresenter().Model().LivesCount();
  const int start = lives.CurrentValue();
  EXPECT_EQ(content->StuffLives()->LitCount(), start);
  lives.SetCurrentValue(start - 1);
  // Two counts are kept apart: LivesCount changes with the model at once, while LitCount waits for
  // the animation of the lost life.
  EXPECT_EQ(content->StuffLives()->LivesCount(), start - 1);
  // The heart goes out once the paw has carried it away.
  EXPECT_TRUE(game.StepUntil([&] { return !content->StuffLives()->IsPawnAnimating(); }, 240));
  EXPECT_EQ(content->StuffLives()->LitCount(), start - 1);
  lives.SetCurrentValue(start);
  // A regained life is lit without any frame in between. As the row showed the starting count
  // before, this also fixes that count at three.
  EXPECT_EQ(content->StuffLives()->LitCount(), 3);

  // The goals panel as the picture's kind asks.
  LevelStuffImage* picture = Stuff().StuffPresenter().Image();
  ASSERT_NE(picture, nullptr);
  size_t expected = 0;
  // A step-by-step picture has one panel, however many goals it holds.
  if (picture->isStepByStep) {
    expected = 1;
  } else {
    size_t singles = 0, bars = 0;
    // A goal with a single item goes into a shared pack, and one with several items gets a bar of
    // its own.
    for (const auto& goal : picture->goals) (goal.goals.size() == 1 ? singles : bars) += 1;
    const size_t pack = picture->isSilhouette ? 5 : 3;
    // Adding pack - 1 rounds the division up, so a part-filled pack still counts. Seven singles in
    // packs of three need (7 + 2) / 3 = 3 packs, and with two bars that makes 5 children. For
    // silhouettes the same seven need (7 + 4) / 5 = 2, and bars are not counted.
    expected = (picture->isSilhouette ? 0 : bars) + (singles + pack - 1) / pack;
  }
  EXPECT_EQ(content->GoalsGrid()->ChildCount(), expected);

  // Every preview sits inside its icon.
  for (const auto& preview : goals->Previews()) {
    auto corners = preview->transform().Parent()->gameObject().GetComponent<platform::gui::RectTransform>()->WorldCorners();
    // Corners 0 and 2 lie opposite each other, which is enough to bound the centre in both
    // directions.
    const platform::Vector3 centre = preview->transform().Position();
    EXPECT_GT(centre.x, corners[0].x);
    EXPECT_LT(centre.x, corners[2].x);
    EXPECT_GT(centre.y, corners[0].y);
    EXPECT_LT(centre.y, corners[2].y);
  }
  for (const auto& [name, width, height] : {std::tuple{"stuff_1080x1920.png", 1080, 1920}, {"stuff_540x960.png", 540, 960}}) {
    EXPECT_TRUE(SaveScreenshot(name, width, height));
    EXPECT_TRUE(testing_support::ScreenshotShows(ScreenshotFile(name), kLivesRow, kBackgroundBesideIt));
  }
  screen->Dispose();
  // The goals object outlives the screen, so disposing the screen has to clear the previews it had
  // made.
  EXPECT_TRUE(goals->Previews().empty());
}

// The goals panel of each kind of hidden-stuff picture, drawn before and after its first find: the
// silhouette pack greys its previews until found, the text pack names its goals (in Russian too),
// the step panel moves on to its next goal.
TEST_F(GameScreenTest, EachKindOfGoalsPanelIsDrawnBeforeAndAfterAFind) {
  auto localization = game.Resolve<LocalizationSystem>();
  const std::pair<std::string, const char*> cases[] = {
      {"garden_shed", "en"}, {"kitchen_shelf", "en"}, {"garden_pond", "ru"}, {"kitchen_table", "en"}};
  for (const auto& [picture, locale] : cases) {
    SCOPED_TRACE(picture);
    // The locale is set before the level and screen exist, so the goal names are made in it. The
    // result of IndexOf is used unchecked: every locale in the list must be in the catalogue.
    localization->ChangeLocale(*localization->Tables().Catalog().IndexOf(locale));
    ASSERT_TRUE(StartStuffLevel(picture));
    auto screen = MakeStuffScreen();
    ContentStuff* content = screen->ModelView()->ContentStuff();
    // Belongs to the running level, as does the item taken from it below. Neither may be used
    // after the level is left at the end of the loop.
    const LevelStuffImage& image = *Stuff().StuffPresenter().Image();
    // The first single-item goal: a text tile or a silhouette, or the step panel's first step.
    const auto single = std::find_if(image.goals.begin(), image.goals.end(),
                                     [](const StuffGoal& goal) { return goal.goals.size() == 1; });
    ASSERT_NE(single, image.goals.end());
    LevelStuffItem& item = *single->goals.front();
    // Copied before the find, so that the preview can be compared with the colours the item had at
    // the start.
    const std::vector<platform::Color> ownColours = item.GetColors();
    GoalUI* icon = nullptr;
    for (auto* pack : content->GoalsGrid()->gameObject().GetComponentsInChildren<GoalPackUI>()) {
      for (const auto& goal : pack->GoalIcons()) {
        // The icon is matched by the identity of its first item, not by name, and inactive icons
        // are passed over. If none fits, icon stays null, which the later checks allow for.
        if (goal && goal->gameObject().ActiveSelf() && goal->Goal().goals.front().Get() == &item) icon = goal.Get();
      }
    }
    auto* silhouette = dynamic_cast<GoalSilhouetteUI*>(icon);
    auto* text = dynamic_cast<GoalTextUI*>(icon);
    // Together with the next check, this ties the icon class to the picture's flags: silhouette
    // icons for silhouettes, text icons for the plain kind, and neither for a step-by-step picture
    // that is no silhouette.
    ASSERT_EQ(silhouette != nullptr, image.isSilhouette);
    ASSERT_EQ(text != nullptr, !image.isSilhouette && !image.isStepByStep);
    game.Step(game.FramesFor(0.7));  // the HUD has bounced in
    if (silhouette) {
      EXPECT_TRUE(silhouette->IsPreviewFlat());
      for (const platform::Color& colour : silhouette->Preview()->GetColors()) EXPECT_EQ(colour, Colors::LevelItemSelectedSet);
    }
    if (text) {
      // Compared with the text made by the same goals object, so the check holds in either
      // language.
      EXPECT_EQ(text->Text()->Text(), goals->GetPluralText(item));
    }
    for (const auto& [width, height] : {std::pair{1080, 1920}, {540, 960}}) {
      // Gives for example goals_garden_pond_before_540x960.png. The picture, the moment and the
      // size are all in the name, so no shot overwrites another.
      const std::string name = platform::Format("goals_{0}_before_{1}x{2}.png", picture, width, height);
      EXPECT_TRUE(SaveScreenshot(name, width, height));
      EXPECT_TRUE(testing_support::ScreenshotShows(ScreenshotFile(name), kLivesRow, kBackgroundBesideIt));
    }

    ASSERT_TRUE(Tap(item));
    ASSERT_TRUE(item.IsCollected());
    // Skipped when no icon of a pack stood for the item; the tap and the screenshots are still
    // checked then.
    if (icon) {
      EXPECT_TRUE(icon->IsChecked());
      EXPECT_EQ(icon->Background()->Color(), Colors::ButtonOn);
    }
    if (silhouette) {
      EXPECT_FALSE(silhouette->IsPreviewFlat());
      EXPECT_EQ(silhouette->Preview()->GetColors(), ownColours) << "the found preview shows its own colours";
    }
    if (text) {
      EXPECT_EQ(text->Text()->Color(), platform::Color::White());
    }
    for (const auto& [width, height] : {std::pair{1080, 1920}, {540, 960}}) {
      const std::string name = platform::Format("goals_{0}_after_{1}x{2}.png", picture, width, height);
      EXPECT_TRUE(SaveScreenshot(name, width, height));
      EXPECT_TRUE(testing_support::ScreenshotShows(ScreenshotFile(name), kLivesRow, kBackgroundBesideIt));
    }
    // The usual order, screen first and level second. Leaving the level also brings the game back
    // to the menu, from which the next picture starts.
    screen->Dispose();
    LeaveAndForgetTheLevel();
  }
}

}  // namespace
}  // namespace game::ui_screens_test
