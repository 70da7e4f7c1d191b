// The factory rows of the real composition root.
#include <gtest/gtest.h>

#include "game/core/factory/asset_manager.h"
#include "game/core/factory/create_manager.h"
#include "game/core/factory/resources_manager.h"
#include "platform/scene/component_type_registry.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

TEST(FactoryCompositionTest, TheGameBindsTheFactoryAndTheLevelResources) {
  testing_support::HeadlessGame game;
  // The rows are resolved after the game has started and run one step, so they are checked in a
  // running game and not in a bare container.
  game.Start();
  game.Step();

  auto createManager = game.Resolve<CreateManager>();
  ASSERT_NE(createManager, nullptr);
  EXPECT_EQ(createManager, game.Resolve<CreateManager>());  // single
  auto registry = game.Resolve<platform::scene::ComponentTypeRegistry>();
  // A missing type does not stop the loop, and the streamed name tells which one it was.
  for (const char* type : {"RectTransform", "Image", "Label", "CanvasGroup", "Canvas", "CanvasScaler"}) {
    EXPECT_NE(registry->Find(type), nullptr) << type;
  }
  // Node members such as "rect" are looked up apart from component types, so they need a check of
  // their own.
  EXPECT_NE(registry->FindNodeMember("rect"), nullptr);

  auto resources = game.Resolve<ResourcesManager>();
  ASSERT_NE(resources->LevelResourceProvider(), nullptr);
  game.Resolve<AssetManager>()->CollectOnTransition();  // nothing loaded yet: nothing happens
}

}  // namespace
}  // namespace game
