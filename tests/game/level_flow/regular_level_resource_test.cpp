// The regular level's scene, assembled by RegularLevelResource straight from the game's content:
// where each part goes, its sorting orders, the mirror of a mirrored config, and the colour scheme
// the saved gradient counters pick.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/factory/create_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/level/data/game_play_settings.h"
#include "game/level/data/level_sorting_orders.h"
#include "game/level/gradients/gradient_canvas.h"
#include "game/level/gradients/gradient_scheme.h"
#include "game/level/gradients/gradient_script.h"
#include "game/level/gradients/level_item_gradient.h"
#include "game/level/gradients/shine_mask.h"
#include "game/level/gradients/ui_gradient.h"
#include "game/level/items/level_container.h"
#include "game/level/items/level_image.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_model.h"
#include "game/level/play/level_shape.h"
#include "game/level/resources/regular_level_resource.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_renderer.h"
#include "tests/game/level_flow/level_flow_fixture.h"

namespace game::level_flow_test {
namespace {

using platform::scene::SpriteRenderer;

class RegularLevelResourceTest : public LevelFlowFixture {
 protected:
  // Builds the stored level number's level as a level build does, stepping frames for the loads.
  std::shared_ptr<LevelRegularPresenter> Build() {
    auto resource = game.Resolve<CreateManager>()->Instantiate<RegularLevelResource>();
    auto task = resource->CreateAsync();
    if (!game.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  void Store(int level, int playerGradient, int itemGradient) {
    auto fast = game.Resolve<GameFastData>();
    fast->LevelNumber()->SetData(level);
    fast->SetGradientLevelNumber(playerGradient);
    fast->SetGradientItemNumber(itemGradient);
  }

  std::shared_ptr<GamePlaySettings> settings = game.Resolve<GamePlaySettings>();
  std::shared_ptr<GradientScheme> scheme = game.Resolve<GradientScheme>();
};

TEST_F(RegularLevelResourceTest, ThePartsSitUnderTheContainerInTheirOrdersAndAMirroredConfigMirrorsThemAll) {
  const int levels = static_cast<int>(settings->allLevels.size());
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored ? "mirrored" : "as drawn");
    settings->allLevels.front().Value.IsXReflected = mirrored;
    Store(levels + 1, 0, 0);  // the list wraps: config 1, numbered as stored
    auto presenter = Build();
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->Model().Number(), levels + 1);
    EXPECT_EQ(presenter->Model().Name(), "level_1_cat");

    const LevelRegularEnvironment& scene = presenter->ViewModel().Environment();
    LevelRegularContainer& container = *scene.Container;
    platform::scene::Transform& front = *container.ContainerForeground;
    EXPECT_EQ(container.transform().LocalScale().x, mirrored ? -1.0f : 1.0f);
    EXPECT_EQ(scene.Background->Parent(), &front);
    EXPECT_EQ(scene.LevelImage->transform().Parent(), &front);
    EXPECT_EQ(scene.Blank->transform().Parent(), &front);
    EXPECT_EQ(scene.ShineEffect->transform().Parent(), &front);
    EXPECT_EQ(scene.GradientForeground->transform().Parent(), &front);
    EXPECT_EQ(scene.GradientBackground->transform().Parent(), container.ContainerBackground.Get());
    EXPECT_EQ(scene.GradientForeground->gameObject().Name(), "ForegroundGradient");
    EXPECT_EQ(scene.GradientBackground->gameObject().Name(), "BackgroundGradient");

    // Everything in the container is mirrored with it: an item's world x is its drawn x negated.
    const LevelItem& item = *scene.LevelImage->levelItems.front();
    const float drawnX = item.transform().LocalPosition().x;
    EXPECT_NEAR(item.transform().Position().x, mirrored ? -drawnX : drawnX, 1e-4f);
    // A point one unit right of the blank's and the front gradient's centres lands left when mirrored.
    auto mirroredX = [](const platform::scene::Transform& t) {
      return t.TransformPoint({1, 0}).x < t.TransformPoint({0, 0}).x;
    };
    EXPECT_EQ(mirroredX(scene.Blank->transform()), mirrored);
    EXPECT_EQ(mirroredX(scene.GradientForeground->transform()), mirrored);

    for (auto* renderer : scene.Background->gameObject().GetComponentsInChildren<SpriteRenderer>(true)) {
      EXPECT_EQ(renderer->SortingOrder(), LevelSortingOrders::LEVEL) << renderer->gameObject().Name();
    }
    EXPECT_EQ(scene.Blank->SortingOrder(), LevelSortingOrders::ABOVE_UI_BLANK);
    EXPECT_FALSE(scene.Blank->gameObject().ActiveSelf());
    EXPECT_EQ(scene.Blank->transform().LocalPosition(), platform::Vector3::Zero());

    const ShineMask& shine = *scene.ShineEffect;
    ASSERT_NE(shine.mask(), nullptr);
    EXPECT_TRUE(shine.mask()->IsCustomRange());
    EXPECT_EQ(shine.mask()->BackSortingOrder(), LevelSortingOrders::ABOVE_UI_FOREGROUND_ITEMS);
    EXPECT_EQ(shine.mask()->FrontSortingOrder(), LevelSortingOrders::ABOVE_UI_MASK);
    EXPECT_EQ(shine.shine()->SortingOrder(), LevelSortingOrders::ABOVE_UI_MASK);
    EXPECT_FALSE(shine.gameObject().ActiveSelf());

    const platform::Vector3 size = presenter->Shape().Size();
    EXPECT_EQ(size, (platform::Vector3{20, 12, 0}));
    EXPECT_EQ(shine.transform().LocalScale(), size);
    EXPECT_EQ(scene.GradientBackground->SortingOrder(), LevelSortingOrders::BACKGROUND);
    EXPECT_EQ(scene.GradientForeground->SortingOrder(), LevelSortingOrders::FOREGROUND);
    EXPECT_FLOAT_EQ(scene.GradientBackground->Alpha(), 1.0f);
    for (const GradientCanvas* canvas : {scene.GradientBackground.Get(), scene.GradientForeground.Get()}) {
      ASSERT_NE(canvas->rectTransform(), nullptr);
      EXPECT_EQ(canvas->rectTransform()->SizeDelta(), (platform::Vector2{size.x, size.y}));
    }
    presenter->Dispose();
  }
}

// Two level gradients and two item gradients ship: stored counters 3 and 4 pick the second level
// gradient and the first item gradient, so counters read the wrong way round would show.
TEST_F(RegularLevelResourceTest, TheColourSchemeFollowsTheTwoSavedCountersEachModuloItsList) {
  ASSERT_EQ(scheme->levelGradients.size(), 2u);
  ASSERT_EQ(scheme->itemGradients.size(), 2u);
  ASSERT_NE(scheme->levelGradients[0], scheme->levelGradients[1]);
  ASSERT_NE(scheme->itemGradients[0], scheme->itemGradients[1]);
  ASSERT_TRUE(scheme->levelBackgroundGradient);
  Store(1, 3, 4);
  auto presenter = Build();
  ASSERT_NE(presenter, nullptr);
  const LevelRegularEnvironment& scene = presenter->ViewModel().Environment();

  EXPECT_EQ(scene.GradientForeground->gradient()->Gradient(), scheme->levelGradients[1].Gradient);
  EXPECT_EQ(scene.GradientBackground->gradient()->Gradient(), scheme->levelBackgroundGradient->Gradient);
  for (const auto& item : scene.LevelImage->levelItems) {
    SCOPED_TRACE(item->gameObject().Name());
    EXPECT_EQ(item->IsGradient(), scheme->useItemGradient);
    EXPECT_EQ(item->itemsColor, scheme->itemColors[0]);
    ASSERT_TRUE(item->itemGradient);
    ASSERT_NE(item->itemGradient->gradient(), nullptr);
    EXPECT_EQ(item->itemGradient->gradient()->GradientColor(), scheme->itemGradients[0].Gradient);
  }
  presenter->Dispose();
}

// With item gradients on and no highlight template named in the settings, the items get no
// highlight; a found one must still show, in the flat found colour.
TEST_F(RegularLevelResourceTest, WithoutAHighlightTemplateAFoundAnimalStaysVisibleInTheFoundColour) {
  ASSERT_TRUE(scheme->useItemGradient);
  settings->itemGradient.clear();
  Store(1, 0, 1);
  auto presenter = Build();
  ASSERT_NE(presenter, nullptr);
  LevelItem& item = *presenter->ViewModel().Environment().LevelImage->levelItems.front();
  EXPECT_FALSE(item.itemGradient);
  item.Collect();
  ASSERT_NE(item.spriteRenderer.Get(), nullptr);
  EXPECT_TRUE(item.spriteRenderer->Enabled()) << "the found animal vanished";
  EXPECT_EQ(item.spriteRenderer->Color(), scheme->itemColors[1]);
  EXPECT_EQ(item.spriteRenderer->SortingOrder(), LevelSortingOrders::ABOVE_FOREGROUND_ITEMS);
  presenter->Dispose();
}

}  // namespace
}  // namespace game::level_flow_test
