// The projector booster's button: its timer takes the place of the stock badge while a projector
// shines, and the button cannot be pressed until the timer goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/storage/records/booster_data.h"
#include "game/ui/hud/projector_booster_hud.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/scene/game_object.h"
#include "tests/game/ui_screens/ui_screens_fixture.h"

namespace game::ui_screens_test {
namespace {

using platform::gui::CanvasGroup;

// Builds the button alone from its template, without a level or a game screen, and drives it by
// direct calls. Its state is read back from the nodes below it, so the node paths in the template
// are part of what these tests rely on.
class ProjectorBoosterHUDTest : public UIScreensFixture {
 protected:
  void SetUp() override {
    button = &createManager->InstantiateTemplateForComponent<ProjectorBoosterHUD>(
        std::string_view("templates/ui/screens/projector_booster"), screens->Root());
    record = std::make_shared<storage::ProjectorBoosterData>(0, 0);
    button->SetData(record, BoosterType::Projector);
    // The connection is a member of this class, so it is destroyed before the base fixture's game,
    // and the lambda's captured this stays valid for as long as the connection exists.
    clicks = button->OnButtonClicked.Subscribe([this] { ++clicked; });
  }

  // EXPECT is used because ASSERT returns void and cannot stand in a function that returns a
  // reference; the path is printed to tell which node was not found.
  template <typename T>
  T& Part(const char* path) const {
    auto* node = button->transform().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node->gameObject().GetComponent<T>();
  }
  float TimerAlpha() const { return Part<CanvasGroup>("Timer").Alpha(); }
  float CounterAlpha() const { return Part<CanvasGroup>("Counter").Alpha(); }
  // Forty frames outlast a 0.33 s fade as long as a frame is longer than about 8.3 ms.
  void Fade() { game.Step(40); }  // past the 0.33 s fades

  ProjectorBoosterHUD* button = nullptr;
  std::shared_ptr<storage::ProjectorBoosterData> record;
  platform::ScopedConnection clicks;
  int clicked = 0;
};

TEST_F(ProjectorBoosterHUDTest, TheTimerReplacesTheBadgeAndDimsTheButtonUntilItIsHidden) {
  ASSERT_FLOAT_EQ(TimerAlpha(), 0.0f);
  // A partly empty fill is planted first, so the full 1.0 checked below can only come from
  // ShowTimer resetting it.
  Part<platform::gui::Image>("Timer/TimerFill").SetFillAmount(0.25f);

  button->ShowTimer(10.0f);
  EXPECT_EQ(Part<platform::gui::Label>("Timer/TimerText").Text(), "10");
  EXPECT_FLOAT_EQ(Part<platform::gui::Image>("Timer/TimerFill").FillAmount(), 1.0f);
  // No frame has run yet: the press lock and both sprites change within the call, and only the two
  // alphas take time.
  EXPECT_FALSE(button->IsInteractable());
  EXPECT_EQ(button->BackgroundSprite(), BoosterHUD::kBackgroundDisable);
  EXPECT_EQ(button->CounterSprite(), BoosterHUD::kCounterGray);
  game.Step(2);
  EXPECT_GT(TimerAlpha(), 0.0f);  // fading, not switched
  EXPECT_LT(TimerAlpha(), 1.0f);
  Fade();
  EXPECT_FLOAT_EQ(TimerAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(CounterAlpha(), 0.0f);
  EXPECT_TRUE(SaveScreenshot("projector_booster_timer.png", 540, 960));
  button->OnButtonClick();
  EXPECT_EQ(clicked, 0);  // empty and not interactable: a press does nothing

  // The lock is lifted within this call too, before the badge has faded back in. The record is the
  // same as for the refused press above, so the timer alone makes the difference between no click
  // and one.
  button->HideTimer();
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_EQ(button->BackgroundSprite(), BoosterHUD::kBackgroundEnable);
  EXPECT_EQ(button->CounterSprite(), BoosterHUD::kCounterGreen);
  Fade();
  EXPECT_FLOAT_EQ(TimerAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(CounterAlpha(), 1.0f);
  button->OnButtonClick();
  EXPECT_EQ(clicked, 1);
}

TEST_F(ProjectorBoosterHUDTest, TheTimerReadsWholeSecondsRoundedUp) {
  // Only the first entry spells out std::pair; it fixes the element type, and the bare braces
  // convert to it. Rounding up keeps a running timer from reading 0: 0.5 s shows 1, and only 0.0
  // shows 0.
  for (const auto& [duration, text] : {std::pair{10.0f, "10"}, {3.2f, "4"}, {0.5f, "1"}, {0.0f, "0"}}) {
    button->ShowTimer(duration);
    EXPECT_EQ(Part<platform::gui::Label>("Timer/TimerText").Text(), text) << duration;
  }
}

TEST_F(ProjectorBoosterHUDTest, AHideRightAfterAShowWinsTheFades) {
  // Two frames leave the show's fades part way. Were they to keep running beside the hide's, both
  // would write the same alphas and the result would depend on which wrote last.
  button->ShowTimer(5.0f);
  game.Step(2);
  button->HideTimer();
  Fade();
  EXPECT_FLOAT_EQ(TimerAlpha(), 0.0f);
  EXPECT_FLOAT_EQ(CounterAlpha(), 1.0f);
  button->ShowTimer(5.0f);
  game.Step(2);
  // Hide and show follow each other with no frame between, so the hide's fades are replaced before
  // they have moved anything; the last call decides again.
  button->HideTimer();
  button->ShowTimer(5.0f);
  Fade();
  EXPECT_FLOAT_EQ(TimerAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(CounterAlpha(), 0.0f);
}

}  // namespace
}  // namespace game::ui_screens_test
