// The in-level lives row of the hidden-stuff game screen: a lost life is carried away by the paw,
// and a second loss while the paw is still on its way finishes the first run before it starts.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/core/tick/tickable_service.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/screens/game_screen_stuff_view_model.h"
#include "game/ui/screens/ui_stuff_lives.h"
#include "game/ui/ux/ux_service.h"
#include "platform/gui/image.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "tests/game/ui_screens/ui_screens_fixture.h"

namespace game::ui_screens_test {
namespace {

using platform::gui::Image;
using platform::gui::RectTransform;
using platform::scene::Transform;

class StuffLivesTest : public UIScreensFixture {
 protected:
  void SetUp() override {
    if (!StartStuffLevel()) GTEST_SKIP() << "no hidden-stuff bindings";
    screen = std::make_shared<GameScreenStuffViewModel>(screens, createManager, gameService, game.Resolve<UXService>(),
                                                        goals, game.Resolve<TickableService>());
    screen->Initialize(Stuff().SharedStuffPresenter());
    ASSERT_NE(screen->ModelView(), nullptr);
    lives = screen->ModelView()->ContentStuff()->StuffLives();
    ASSERT_NE(lives, nullptr);
    row = &lives->transform();
    lives->SetupLives(3);
  }
  void TearDown() override {
    if (screen) screen->Dispose();
  }

  Transform& Node(const char* path) const {
    Transform* node = row->Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  bool Shown(const char* path) const { return Node(path).gameObject().ActiveSelf(); }
  bool HeartLit(int index) const {
    const std::string path = "Content/Heart" + std::to_string(index + 1) + "/Icon";
    return Node(path.c_str()).gameObject().ActiveSelf();
  }
  float X(const char* path) const { return Node(path).gameObject().GetComponent<RectTransform>()->AnchoredPosition().x; }
  float Y(const char* path) const { return Node(path).gameObject().GetComponent<RectTransform>()->AnchoredPosition().y; }
  bool RunUntil(const std::function<bool()>& done) { return game.StepUntil(done, 240); }
  bool PawnDone() {
    return RunUntil([&] { return !lives->IsPawnAnimating(); });
  }

  std::shared_ptr<GameScreenStuffViewModel> screen;
  UIStuffLives* lives = nullptr;
  Transform* row = nullptr;
};

TEST_F(StuffLivesTest, ThePawnComesDownGrabsTheLastLitHeartAndCarriesItAway) {
  EXPECT_FALSE(Shown("PawnRoot"));
  lives->DecreaseLives();
  EXPECT_EQ(lives->LivesCount(), 2);
  // Above the rightmost lit heart, waiting at its point, the heart still lit.
  EXPECT_TRUE(Shown("PawnRoot"));
  EXPECT_FALSE(Shown("PawnRoot/PawnItem"));
  EXPECT_FLOAT_EQ(X("PawnRoot"), X("Content/Heart3"));
  EXPECT_FLOAT_EQ(Y("PawnRoot"), Y("PawnPoint"));
  EXPECT_TRUE(HeartLit(2));

  // The grab: the paw reached down onto the heart and holds a copy of it.
  ASSERT_TRUE(RunUntil([&] { return Shown("PawnRoot/PawnItem"); }));
  EXPECT_FALSE(HeartLit(2));
  EXPECT_NEAR(Y("PawnRoot"), Y("Content/Heart3") - 15.0f, 1.0f);
  auto* carried = Node("PawnRoot/PawnItem").gameObject().GetComponent<Image>();
  auto* heart = Node("Content/Heart3/Icon").gameObject().GetComponent<Image>();
  EXPECT_EQ(carried->Sprite(), heart->Sprite());
  EXPECT_EQ(Node("PawnRoot/PawnItem").gameObject().GetComponent<RectTransform>()->SizeDelta(),
            Node("Content/Heart3").gameObject().GetComponent<RectTransform>()->SizeDelta());
  EXPECT_TRUE(SaveScreenshot("stuff_lives_grab.png", 540, 960));

  ASSERT_TRUE(PawnDone());
  EXPECT_FALSE(Shown("PawnRoot"));
  EXPECT_FALSE(Shown("PawnRoot/PawnItem"));
  EXPECT_EQ(lives->LitCount(), 2);
  EXPECT_TRUE(HeartLit(0));
  EXPECT_TRUE(HeartLit(1));
}

TEST_F(StuffLivesTest, ASecondLossWhileThePawnRunsFinishesTheFirstRun) {
  lives->DecreaseLives();
  game.Step(3);  // the paw is on its way down, the heart not yet taken
  ASSERT_TRUE(lives->IsPawnAnimating());
  ASSERT_TRUE(HeartLit(2));

  lives->DecreaseLives();
  // The first run ended: its heart is out for good; the paw starts again over the next heart.
  EXPECT_FALSE(HeartLit(2));
  EXPECT_TRUE(HeartLit(1));
  EXPECT_EQ(lives->LivesCount(), 1);
  EXPECT_TRUE(lives->IsPawnAnimating());
  EXPECT_TRUE(Shown("PawnRoot"));
  EXPECT_FALSE(Shown("PawnRoot/PawnItem"));
  EXPECT_FLOAT_EQ(X("PawnRoot"), X("Content/Heart2"));
  EXPECT_FLOAT_EQ(Y("PawnRoot"), Y("PawnPoint"));
  EXPECT_FLOAT_EQ(Node("PawnRoot/Pawn").LocalScale().y, 1.0f);

  ASSERT_TRUE(PawnDone());
  EXPECT_EQ(lives->LitCount(), 1);
  EXPECT_TRUE(HeartLit(0));
  EXPECT_FALSE(Shown("PawnRoot"));
}

TEST_F(StuffLivesTest, SetupAndRestoreRelightTheRowAndAnEmptyRowLosesNothing) {
  lives->DecreaseLives();
  lives->RestoreLives();  // a top-up mid-run ends the run, then relights every heart
  EXPECT_FALSE(lives->IsPawnAnimating());
  EXPECT_FALSE(Shown("PawnRoot"));
  EXPECT_EQ(lives->LitCount(), 3);
  EXPECT_EQ(lives->LivesCount(), 3);

  lives->SetupLives(2);
  EXPECT_EQ(lives->LivesMaxCount(), 2);
  EXPECT_FALSE(Shown("Content/Heart3"));
  EXPECT_EQ(lives->LitCount(), 2);
  lives->DecreaseLives();
  lives->DecreaseLives();
  lives->DecreaseLives();  // nothing left to take
  EXPECT_EQ(lives->LivesCount(), 0);
  ASSERT_TRUE(PawnDone());
  EXPECT_EQ(lives->LitCount(), 0);
  lives->RestoreLives();
  EXPECT_EQ(lives->LitCount(), 2);
}

TEST_F(StuffLivesTest, TheRowDestroyedMidRunLeavesNoRunningPawn) {
  lives->DecreaseLives();
  game.Step(3);
  platform::scene::Destroy(lives->gameObject());
  EXPECT_FALSE(lives->IsPawnAnimating());
  lives = nullptr;
  game.Step(60);  // a run left going would write the freed row's nodes
}

}  // namespace
}  // namespace game::ui_screens_test
