// The floating texts over the game screen: the benefit text starts at the level timer under the
// screen's effect root, the penalty text at the miss under the screens canvas's effect root; both
// punch the timer and go back to their pools when their animation ends.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/tick/tickable_service.h"
#include "game/level/vfx/play_transform.h"
#include "game/level/vfx/vsfx_service_installer.h"
#include "game/ui/hud/floating_ui_service.h"
#include "game/ui/screens/game_screen_regular_view_model.h"
#include "game/ui/ux/ux_service.h"
#include "game/ui/views/ui_root.h"
#include "game/ui/views/view_service.h"
#include "platform/scene/game_object.h"
#include "tests/game/ui_screens/ui_screens_fixture.h"

namespace game::ui_screens_test {
namespace {

class FloatingTextsTest : public UIScreensFixture {
 protected:
  void SetUp() override {
    StartRegularLevel();
    screen = std::make_shared<GameScreenRegularViewModel>(screens, game.Resolve<UXService>(), game.Resolve<TickableService>());
    screen->Initialize(Regular().SharedRegularPresenter());
    game.Step();
    floating = std::make_shared<FloatingUIService>(
        game.Resolve<ViewService>(), screens, std::make_shared<UIImageFloatingFactory>(createManager, templates.PixelTemplate), penalties, benefits);
  }
  void TearDown() override { screen->Dispose(); }

  // The one text of the pool out right now, or null.
  template <typename Factory>
  UIFloatingText* Out(Factory& factory) {
    if (factory.NumActive() != 1) return nullptr;
    for (auto* root : game.Host().Stack().World().PersistentScene().RootObjects()) {
      for (auto* text : root->GetComponentsInChildren<UIFloatingText>()) {
        if (text->IsSpawned()) return text;
      }
    }
    return nullptr;
  }

  std::shared_ptr<GameScreenRegularViewModel> screen;
  const VSFXServiceInstaller templates;
  std::shared_ptr<UIPenaltyTextFloatingFactory> penalties = std::make_shared<UIPenaltyTextFloatingFactory>(createManager, templates.PenaltyTextTemplate);
  std::shared_ptr<UIBenefitTextFloatingFactory> benefits = std::make_shared<UIBenefitTextFloatingFactory>(createManager, templates.AddTimeTextTemplate);
  std::shared_ptr<FloatingUIService> floating;
};

TEST_F(FloatingTextsTest, TheBenefitTextStartsAtTheLevelTimerAndGoesBackToItsPool) {
  GameScreen* view = screen->ModelView();
  auto& timer = *view->ContentRegular()->LevelTimer();
  const platform::Vector3 at = PlayTransform::WorldPosition(timer.transform());
  floating->PlayBenefitTextVFX("+30");
  UIFloatingText* text = Out(*benefits);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text()->Text(), "+30");
  EXPECT_EQ(text->transform().Parent(), view->VFXRoot());
  game.Step();  // laid out where it was put; the flight starts from there
  const platform::Vector3 start = PlayTransform::WorldPosition(text->transform());
  EXPECT_NEAR(start.x, at.x, 0.35f);
  EXPECT_NEAR(start.y, at.y, 0.35f);
  game.Step(game.FramesFor(3.0));
  EXPECT_EQ(benefits->NumActive(), 0);
}

TEST_F(FloatingTextsTest, ThePenaltyTextJumpsFromTheMissUnderTheScreensEffectRoot) {
  const platform::Vector3 miss{-2.0f, 1.0f, 0.0f};
  floating->PlayPenaltyTextVFX(miss, "-5");
  UIFloatingText* text = Out(*penalties);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Text()->Text(), "-5");
  EXPECT_EQ(text->transform().Parent(), game.Resolve<ViewService>()->Root()->ScreensCanvas()->VFXRoot());
  EXPECT_EQ(floating->RootScreenVFX(), text->transform().Parent());
  game.Step(game.FramesFor(3.0));
  EXPECT_EQ(penalties->NumActive(), 0);
}

}  // namespace
}  // namespace game::ui_screens_test
