#pragma once
// The whole game headless on a first start, level 1 played with its tutorial through real input:
// taps and pinches pushed as the input script of the binary writes them, so they reach the level
// through the touch input as a player's do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/items/selectable_item.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/tutorial/regular_tutorial_presenter.h"
#include "game/level/tutorial/tutorial_service.h"
#include "game/ui/tutorial/regular_tutorial_view.h"
#include "platform/base/vector.h"
#include "platform/input/input_script.h"
#include "tests/support/headless_game.h"

namespace game::tutorial_test {

class TutorialFixture : public ::testing::Test {
 protected:
  TutorialFixture();

  // Level 1 through GameService, until it plays with no transition running.
  void StartLevelOne();
  void LeaveLevel();
  bool IsLevelRunning() const;
  LevelRegularPresenter& Presenter() const;
  SelectableItem& MarkedItem() const;
  std::shared_ptr<RegularTutorialPresenter> Tutorial() const;
  RegularTutorialView* View();
  // The number of the step running (1..4); 0 when no tutorial runs.
  int CurrentStep() const;

  // Input on the next frames, in screen pixels from the bottom left.
  void Tap(platform::Vector2 screen);
  void TapWorld(platform::Vector2 world);
  void TapItem(const SelectableItem& item);
  void Pinch(platform::Vector2 centre, int fromSpan, int toSpan, int moves);
  platform::Vector2 ScreenCentre();
  void Step(int frames = 1);
  void StepSeconds(double seconds) { Step(game.FramesFor(seconds)); }
  bool StepUntil(const std::function<bool()>& predicate, int maxFrames = 1200);

  // Steps 1 to 4 played as a player would; each waits for its step to be ready first.
  void PlayStepOne();
  void PlayStepTwo();
  void PlayStepThree();
  void PlayStepFour();

  // The step_name of every "tutorial" event written so far.
  std::vector<std::string> TutorialSteps() const;

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GameService> gameService;
  std::shared_ptr<LevelManager> levelManager;
  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<GameFastData> fastData;
  std::shared_ptr<TutorialService> tutorialService;

 private:
  void Add(const std::string& line);
  float ScreenHeight();
  std::string Pixel(platform::Vector2 screen);
  std::string _script;
  platform::input::InputScript _input;
};

}  // namespace game::tutorial_test
