// Each step of the first-level tutorial drawn over level 1, written next to the test programs to
// look at (screenshots/tutorial_step_<n>.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "game/ui/effects/hint_navigator.h"
#include "tests/game/tutorial/tutorial_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace game::tutorial_test {
namespace {

// Fails only if a frame cannot be saved or loaded or is one flat colour; whether the picture looks
// right is left to the eye.
class TutorialScreenshots : public TutorialFixture {
 protected:
  // Built from the running program's own path through Linux's /proc, so the pictures land in the
  // same place whatever the working directory is.
  static std::filesystem::path File(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots" / name;
  }
  // Once the step's hint has shown (and the pinch hands are mid-way), its frame.
  void Shoot(int step, double extraSeconds = 0.0) {
    // Call it before the matching PlayStep method: once a step is completed it is no longer
    // current, and this wait would run out.
    auto tutorial = Tutorial();
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(StepUntil(
        [&] { return CurrentStep() == step && tutorial->Sequence()->Current()->IsReady(); }));
    StepSeconds(extraSeconds);
    const auto file = File("tutorial_step_" + std::to_string(step) + ".png");
    ASSERT_TRUE(game.SaveScreenshot(file, 540, 960));
    testing_support::ScreenshotPixels pixels(file);
    ASSERT_TRUE(pixels.Loaded());
    EXPECT_FALSE(pixels.IsOneFlatColour());
  }
};

TEST_F(TutorialScreenshots, EachStepOfTheTutorialIsDrawnOverLevelOne) {
  StartLevelOne();
  Shoot(1);
  PlayStepOne();
  // The extra half second lets the pinch hands move away from their starting pose.
  Shoot(2, 0.5);
  PlayStepTwo();
  Shoot(3);
  PlayStepThree();
  Shoot(4);
  PlayStepFour();
}

TEST_F(TutorialScreenshots, TheNavigatorsArrowAndOutlinePointAtAnAnimalAfterFiveIdleSeconds) {
  fastData->SetIsTutorialCompleted(true);
  StartLevelOne();
  auto navigator = game.Resolve<HintNavigator>()->Navigator();
  ASSERT_TRUE(navigator);
  // Six seconds leave a margin over the five-second wait, and stopping at the first marked animal
  // keeps the picture close to the moment the hint appears.
  ASSERT_TRUE(StepUntil([&] { return navigator->CurrentItem() != nullptr; }, game.FramesFor(6.0)));
  StepSeconds(0.4);
  const auto file = File("navigator_arrow.png");
  ASSERT_TRUE(game.SaveScreenshot(file, 540, 960));
  testing_support::ScreenshotPixels pixels(file);
  ASSERT_TRUE(pixels.Loaded());
  EXPECT_FALSE(pixels.IsOneFlatColour());
}

}  // namespace
}  // namespace game::tutorial_test
