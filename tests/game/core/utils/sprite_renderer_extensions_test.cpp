#include <gtest/gtest.h>

#include <vector>

#include "engine_fixture.h"
#include "game/core/utils/engine/fade_extensions.h"
#include "game/core/utils/engine/sprite_renderer_extensions.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_renderer.h"

namespace game::utils_test {
namespace {

using platform::scene::SpriteRenderer;
using SpriteRendererExtensions = EngineFixture;

// A sprite of `width` x `height` world units that is never drawn (its size is all that counts).
std::shared_ptr<platform::scene::Sprite> SpriteOf(float width, float height) {
  return platform::scene::Sprite::Deferred({"sprites/test", "test.svg", {width, height}});
}

TEST_F(SpriteRendererExtensions, BoundsGrowFromTheOriginOverEveryRendererInWorldSpace) {
  struct Case {
    std::vector<std::pair<platform::Vector2, platform::Vector2>> renderers;  // position, scale
    platform::Rect expected;
  };
  const Case cases[] = {
      {{}, {0, 0, 0, 0}},
      // A 2-unit sprite centred at x 3 spans 2..4: the box still holds the origin.
      {{{{3, 0}, {1, 1}}}, {0, -0.5f, 4, 1}},
      {{{{0, 0}, {1, 1}}, {{-5, 2}, {1, 1}}}, {-6, -0.5f, 7, 3}},
      // Mirrored and doubled: the box follows the node matrix.
      {{{{1, 0}, {-2, 2}}}, {-1, -1, 4, 2}},
  };
  for (const auto& c : cases) {
    std::vector<SpriteRenderer*> renderers;
    for (const auto& [position, scale] : c.renderers) {
      auto& renderer = Node("Layer").AddComponent<SpriteRenderer>();
      renderer.SetSprite(SpriteOf(2, 1));
      renderer.transform().SetPosition({position.x, position.y, 0});
      renderer.transform().SetLocalScale({scale.x, scale.y, 1});
      renderers.push_back(&renderer);
    }
    const platform::Rect box = RendererExtensions::GetBounds(renderers);
    EXPECT_FLOAT_EQ(box.x, c.expected.x);
    EXPECT_FLOAT_EQ(box.y, c.expected.y);
    EXPECT_FLOAT_EQ(box.width, c.expected.width);
    EXPECT_FLOAT_EQ(box.height, c.expected.height);
    const platform::Vector3 size = SpriteRendererExtension::GetSize(renderers);
    EXPECT_FLOAT_EQ(size.x, c.expected.width);
    EXPECT_FLOAT_EQ(size.y, c.expected.height);
    EXPECT_FLOAT_EQ(size.z, 0.0f);
  }
}

TEST_F(SpriteRendererExtensions, SetAlphaKeepsTheColour) {
  auto& renderer = Node("Cat").AddComponent<SpriteRenderer>();
  renderer.SetColor({0.2f, 0.4f, 0.6f, 1.0f});
  FadeExtensions::SetAlpha(renderer, 0.25f);
  EXPECT_EQ(renderer.Color(), platform::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

}  // namespace
}  // namespace game::utils_test
