// The banner strip at the bottom of the dynamic canvas is part of a level's shape: the regular
// camera's zoom limit and clamp make room for it, so no part of the picture sits under it.
#include <gtest/gtest.h>

#include "game/level/camera/level_regular_camera.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/level_shape.h"
#include "game/ui/views/view_service.h"
#include "platform/scene/camera.h"
#include "tests/game/level_flow/level_flow_fixture.h"
#include "tests/support/progress.h"

namespace game::level_flow_test {
namespace {

class LevelBannerStripTest : public LevelFlowFixture {};

TEST_F(LevelBannerStripTest, TheRegularPictureOpensFullyZoomedOutWithItsBottomEdgeOnTheStripsTop) {
  StartRegularLevel(1);
  const LevelShape& shape = Presenter().Shape();
  auto* root = game.Resolve<ViewService>()->Root();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->DynamicCanvas(), nullptr);
  ASSERT_NE(root->DynamicCanvas()->Bottom(), nullptr);
  const platform::Rect strip = root->DynamicCanvas()->Bottom()->WorldBounds();

  const float height = shape.GetDynamicBottomHeight();
  EXPECT_GT(height, 0.5f) << "the shape knows no strip";
  EXPECT_NEAR(height, strip.height, 1e-3f);
  EXPECT_NEAR(shape.GetRectFull().height, shape.Rect().height + height, 1e-4f);

  // The view is as tall as picture and strip together, and the picture ends where the strip begins.
  const auto* camera = platform::scene::Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NEAR(camera->OrthographicSize(), LevelRegularCamera::ZoomClampMax(shape), 1e-3f);
  EXPECT_NEAR(camera->OrthographicSize() * 2.0f, shape.Rect().height + height, 0.02f);
  EXPECT_NEAR(strip.YMax(), shape.Rect().YMin(), 0.02f) << "part of the picture sits under the strip";
}

TEST_F(LevelBannerStripTest, AHiddenStuffShapeKnowsTheStripToo) {
  testing_support::UnlockRooms(game);
  gameService->StartStuffLevel();
  ASSERT_TRUE(game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); }));
  auto* level = dynamic_cast<StuffLevel*>(levelManager->CurrentLevel().get());
  ASSERT_NE(level, nullptr);
  const platform::Rect strip = game.Resolve<ViewService>()->DynamicBottom()->WorldBounds();
  EXPECT_GT(level->StuffPresenter().Shape().GetDynamicBottomHeight(), 0.5f);
  EXPECT_NEAR(level->StuffPresenter().Shape().GetDynamicBottomHeight(), strip.height, 1e-3f);
}

}  // namespace
}  // namespace game::level_flow_test
