// The way a player goes: the menu's play button tapped on screen, every cat of level 1 tapped on
// screen with the camera brought over it, and the win saved (the next level number and a star).
#include <gtest/gtest.h>

#include "game/core/storage/game_fast_data.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/tabs/regular/ui_regular_tab.h"
#include "platform/gui/rect_transform.h"
#include "platform/host/engine_stack.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tests/game/level_flow/level_flow_fixture.h"

namespace game::level_flow_test {
namespace {

using platform::Vector2;

class PlayerPathTest : public LevelFlowFixture {
 protected:
  // The screen point at the centre of a UI node, under the current camera.
  Vector2 ScreenCentreOf(const platform::scene::GameObject& node) {
    const auto* rect = node.GetComponent<platform::gui::RectTransform>();
    if (!rect) throw std::logic_error("not a UI node");
    const auto corners = rect->WorldCorners();
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    return ScreenOf(centre);
  }

  // A player drags the picture until the point is in view; here the camera is put there directly.
  void LookAt(Vector2 world) {
    auto* camera = platform::scene::Camera::Main();
    ASSERT_NE(camera, nullptr);
    auto position = camera->transform().Position();
    camera->transform().SetPosition({world.x, world.y, position.z});
    game.Step(2);
  }
};

UIRegularTab* FindRegularTab(testing_support::HeadlessGame& game) {
  auto& world = game.Host().Stack().World();
  for (auto* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
    for (auto* root : scene->RootObjects()) {
      auto tabs = root->GetComponentsInChildren<UIRegularTab>();
      if (!tabs.empty()) return tabs.front();
    }
  }
  return nullptr;
}

TEST_F(PlayerPathTest, ThePlayButtonThenScreenTapsOnEveryCatWinLevelOneAndSaveTheNextLevelAndAStar) {
  auto fast = game.Resolve<GameFastData>();
  auto stars = game.Resolve<StarsProgressionService>();
  const int starsBefore = stars->CurrentCount();
  game.Step(30);
  UIRegularTab* tab = FindRegularTab(game);
  ASSERT_NE(tab, nullptr) << "the menu shows the regular tab";
  ASSERT_NE(tab->PlayButton(), nullptr);
  TapScreen(ScreenCentreOf(tab->PlayButton()->gameObject()));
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
