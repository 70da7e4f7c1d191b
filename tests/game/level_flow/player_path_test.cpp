// The way a player goes: the menu's play button tapped on screen, every cat of level 1 tapped on
// screen with the camera brought over it, and the win saved (the next level number and a star).
#include <gtest/gtest.h>

#include "game/core/storage/game_fast_data.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/tabs/regular/ui_regular_tab.h"
#include "platform/host/engine_stack.h"
#include "platform/scene/camera.h"
#include "platform/scene/transform.h"
#include "tests/game/level_flow/level_flow_fixture.h"
#include "tests/support/scene_query.h"

namespace game::level_flow_test {
namespace {

using platform::Vector2;

class PlayerPathTest : public LevelFlowFixture {
 protected:
  // A player drags the picture until the point is in view; here the camera is put there directly.
  void LookAt(Vector2 world) {
    auto* camera = platform::scene::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto position = camera->transform().Position();
    camera->transform().SetPosition({world.x, world.y, position.z});
    game.Step(2);
  }
};

TEST_F(PlayerPathTest, ThePlayButtonThenScreenTapsOnEveryCatWinLevelOneAndSaveTheNextLevelAndAStar) {
  auto fast = game.Resolve<GameFastData>();
  auto stars = game.Resolve<StarsProgressionService>();
  const int starsBefore = stars->CurrentCount();
  game.Step(30);
  UIRegularTab* tab = testing_support::FindInScenes<UIRegularTab>(game.Host().Stack().World());
  ASSERT_NE(tab, nullptr) << "the menu shows the regular tab";
  ASSERT_NE(tab->PlayButton(), nullptr);
  TapScreen(testing_support::ScreenCentreOf(tab->PlayButton()->gameObject()));
  ASSERT_TRUE(game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); }));
  WaitForTransitionEnd();
  EXPECT_EQ(Presenter().Model().Number(), 1);

  for (LevelItem* item : Items()) {
    auto point = TapPointOf(*item);
    ASSERT_TRUE(point);
    LookAt(*point);
    TapScreen(ScreenOf(*point));
    EXPECT_TRUE(item->IsCollected()) << item->gameObject().Name();
    StepSeconds(0.3);
  }
  EXPECT_TRUE(Presenter().IsCompleted());
  EXPECT_EQ(fast->LevelNumber()->GetData(), 2);
  EXPECT_EQ(stars->CurrentCount(), starsBefore + 1);
}

}  // namespace
}  // namespace game::level_flow_test
