/*
 * Boots the game to its menu once per test, then plays level 1 through scripted touches instead of
 * calling the level directly. Tap and Pinch write script lines stamped with the coming frame, and
 * Step hands each frame's events to the host just before the game runs that frame. Waiting
 * therefore has to go through the fixture's own Step or StepUntil, because stepping the game
 * directly would pass over scripted events. The PlayStep methods build on this and are meant to be
 * called in order, each one waiting for its own tutorial step.
 */
#include "tests/game/tutorial/tutorial_fixture.h"

#include <cmath>

#include "game/core/transitions/transition_manager.h"
#include "game/level/items/level_regular_view_model.h"
#include "platform/app/time.h"
#include "platform/host/engine_stack.h"
#include "platform/input/input_script.h"
#include "tests/support/level_taps.h"
#include "tests/support/scene_query.h"

namespace game::tutorial_test {

using platform::Vector2;

// ASSERT_TRUE returns from its function, which a constructor does not allow, so a failed start is
// recorded with EXPECT_TRUE and the test body still runs.
TutorialFixture::TutorialFixture() {
  game.Start();
  auto transitions = game.Resolve<TransitionManager>();
  EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
  gameService = game.Resolve<GameService>();
  levelManager = game.Resolve<LevelManager>();
  gameManager = game.Resolve<GameManager>();
  fastData = game.Resolve<GameFastData>();
  tutorialService = game.Resolve<TutorialService>();
}

// The level number is set first, so this also works after another level was played. A failed
// ASSERT here ends only this helper; the calling test goes on.
void TutorialFixture::StartLevelOne() {
  fastData->LevelNumber()->SetData(1);
  gameService->StartRegularLevel();
  ASSERT_TRUE(StepUntil([&] { return IsLevelRunning(); }));
  auto transitions = game.Resolve<TransitionManager>();
  ASSERT_TRUE(StepUntil([&] { return !transitions->IsRunning(); }));
}

void TutorialFixture::LeaveLevel() {
  gameService->LeaveLevel(false);
  auto transitions = game.Resolve<TransitionManager>();
  ASSERT_TRUE(StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); }));
}

bool TutorialFixture::IsLevelRunning() const { return levelManager->CurrentLevel() && gameManager->IsGame(); }

// Throws when no regular level runs, since a reference cannot stand for "none"; call it only
// between StartLevelOne and LeaveLevel.
LevelRegularPresenter& TutorialFixture::Presenter() const {
  auto* level = dynamic_cast<RegularLevel*>(levelManager->CurrentLevel().get());
  if (!level) throw std::logic_error("no regular level is running");
  return level->RegularPresenter();
}

// at() throws when the picture has too few items, so a wrong level fails here instead of reading
// past the end.
SelectableItem& TutorialFixture::MarkedItem() const {
  auto items = Presenter().ViewModel().GetItems();
  return *items.at(RegularTutorialPresenter::kTutorialItemIndex).Get();
}

// The type is asked for first, so a missing or finished tutorial gives null and GetAs is called
// only for a registered one.
std::shared_ptr<RegularTutorialPresenter> TutorialFixture::Tutorial() const {
  if (!tutorialService->ContainsType<RegularTutorialPresenter>()) return nullptr;
  return tutorialService->GetAs<RegularTutorialPresenter>();
}

RegularTutorialView* TutorialFixture::View() {
  return testing_support::FindInScenes<RegularTutorialView>(game.Host().Stack().World());
}

// Also 0 while a tutorial exists but has no sequence or no current step.
int TutorialFixture::CurrentStep() const {
  auto tutorial = Tutorial();
  if (!tutorial || !tutorial->Sequence()) return 0;
  const StepTutorial* step = tutorial->Sequence()->Current();
  return step ? step->Index() : 0;
}

float TutorialFixture::ScreenHeight() {
  return static_cast<float>(game.Host().Stack().Engine().Device().screenHeight);
}

Vector2 TutorialFixture::ScreenCentre() {
  const auto& device = game.Host().Stack().Engine().Device();
  return {static_cast<float>(device.screenWidth) / 2.0f, static_cast<float>(device.screenHeight) / 2.0f};
}

// The script counts rows from the top while callers count from the bottom, so y is flipped: on a
// screen 960 high, (270.4, 200) becomes "270 760".
std::string TutorialFixture::Pixel(Vector2 screen) {
  return std::to_string(std::lround(screen.x)) + " " + std::to_string(std::lround(ScreenHeight() - screen.y));
}

// The whole script is parsed again with each new line. Older lines do no harm, as they carry
// frames already passed and Step asks only for the coming one.
void TutorialFixture::Add(const std::string& line) {
  _script += line + "\n";
  _input = platform::input::InputScript::Parse(_script);
}

// The line must name the frame that Step looks up first: at frame 100 the tap is written for 101,
// and the first of the two steps asks for 101.
void TutorialFixture::Tap(Vector2 screen) {
  Add("tap " + std::to_string(platform::app::Time::FrameCount() + 1) + " " + Pixel(screen));
  Step(2);
}

void TutorialFixture::TapWorld(Vector2 world) { Tap(testing_support::ScreenOfWorld(world)); }

void TutorialFixture::TapItem(const SelectableItem& item) {
  auto point = testing_support::TapPointOf(item);
  ASSERT_TRUE(point) << "the item has no point a tap can reach";
  TapWorld(*point);
}

// Steps two frames more than there are moves, so 12 moves take 14 frames and the gesture is over
// on return.
void TutorialFixture::Pinch(Vector2 centre, int fromSpan, int toSpan, int moves) {
  Add("pinch " + std::to_string(platform::app::Time::FrameCount() + 1) + " " + Pixel(centre) + " " +
      std::to_string(fromSpan) + " " + std::to_string(toSpan) + " " + std::to_string(moves));
  Step(moves + 2);
}

// Events are pushed before the game steps, so the frame they are stamped with is the one that
// reads them.
void TutorialFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    for (const auto& event : _input.EventsAt(platform::app::Time::FrameCount() + 1, ScreenHeight())) {
      game.Host().Input().Push(event);
    }
    game.Step();
  }
}

// Checks before stepping, so a condition that already holds costs no frame, and once more after
// the last step, so a change on that final frame still counts.
bool TutorialFixture::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step();
  }
  return predicate();
}

namespace {

// Both the number and the readiness must match: a step becomes current before its hint has
// finished showing.
bool IsReady(const RegularTutorialPresenter& tutorial, int index) {
  const StepTutorial* step = tutorial.Sequence() ? tutorial.Sequence()->Current() : nullptr;
  return step && step->Index() == index && step->IsReady();
}

}  // namespace

void TutorialFixture::PlayStepOne() {
  auto tutorial = Tutorial();
  ASSERT_TRUE(tutorial);
  ASSERT_TRUE(StepUntil([&] { return IsReady(*tutorial, 1); }));
  TapItem(MarkedItem());
  ASSERT_TRUE(MarkedItem().IsCollected());
}

// The fingers spread from 120 to 420, 3.5 times the span, a clear zoom in contrast to a pinch that
// hardly moves.
void TutorialFixture::PlayStepTwo() {
  auto tutorial = Tutorial();
  ASSERT_TRUE(tutorial);
  ASSERT_TRUE(StepUntil([&] { return IsReady(*tutorial, 2); }));
  Pinch(ScreenCentre(), 120, 420, 12);
  // Both fingers of the script lift on one frame: the camera reports such a pinch at the next touch.
  Tap(ScreenCentre());
}

// Waiting for readiness matters here, because a tap made before the hint has shown does not
// complete the step.
void TutorialFixture::PlayStepThree() {
  auto tutorial = Tutorial();
  ASSERT_TRUE(tutorial);
  ASSERT_TRUE(StepUntil([&] { return IsReady(*tutorial, 3); }));
  Tap(ScreenCentre());
}

void TutorialFixture::PlayStepFour() {
  auto tutorial = Tutorial();
  ASSERT_TRUE(tutorial);
  ASSERT_TRUE(StepUntil([&] { return IsReady(*tutorial, 4); }));
  Tap(ScreenCentre());
}

// Reads the analytics file the game writes, in file order. Lines without a name fall back to an
// empty string and are skipped.
std::vector<std::string> TutorialFixture::TutorialSteps() const {
  std::vector<std::string> steps;
  for (const auto& line : testing_support::ReadJsonLines(game.DataDir() / "analytics.jsonl")) {
    if (line.value("name", "") == "tutorial") steps.push_back(line["params"].value("step_name", ""));
  }
  return steps;
}

}  // namespace game::tutorial_test
