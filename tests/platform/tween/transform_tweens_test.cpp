/*
 * These tests run the tween helpers for scene transforms on real nodes in a world. Punches and
 * shakes must work on local values and paths on world positions, so the nodes sit under parents
 * that are scaled or moved. The helpers also make the node the tween's target, which lets tweens
 * be killed by node or end with it.
 */
#include "platform/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include "platform/scene/core.h"
#include "tests/platform/tween/tween_fixture.h"

namespace platform::tween::testing {
namespace {

class TransformTweens : public TweenFixture {
 protected:
  TransformTweens() : world(engine) { world.SetHookErrorPolicy(scene::HookErrorPolicy::Rethrow); }
  // `world` is destroyed before the base class's `system`, so the tweens are killed first, while
  // the nodes they write to still exist.
  ~TransformTweens() override { system.KillAll(); }

  scene::World world;
};

TEST_F(TransformTweens, PunchesAndShakesWorkOnTheLocalValuesAndTargetTheNode) {
  auto& parent = scene::GameObject::Create("Parent");
  parent.transform().SetLocalScale({2, 2, 1});
  auto& node = scene::GameObject::Create("Button", &parent.transform()).transform();
  node.SetLocalPosition({1, 1, 0});
  // Vibrato 2 over 1 s gives two segments of 0.5 s. After four frames the punch is at its full
  // offset, so the local scale is 1 + 0.5 = 1.5, whatever the parent's scale of 2.
  auto punch = PunchScale(node, {0.5f, 0.5f, 0.5f}, 1.0f, 2);
  auto shake = ShakePosition(node, 1.0f, {0.25f, 0.25f, 0.0f}, 4);
  Frames(4);  // the end of the punch's first segment
  EXPECT_FLOAT_EQ(node.LocalScale().x, 1.5f);
  EXPECT_NE(node.LocalPosition(), (Vector3{1, 1, 0}));
  EXPECT_EQ(KillTweensOf(node), 2);
  EXPECT_FALSE(punch->IsActive());
  EXPECT_FALSE(shake->IsActive());

  auto pulse = ShakeScale(node, 1.0f, {0.1f, 0.1f, 0.1f});
  auto nudge = PunchPosition(node, {1, 0, 0}, 1.0f);
  Frame();
  scene::Destroy(parent);
  Frame();
  EXPECT_FALSE(pulse->IsActive()) << "destroying the node kills its tweens";
  EXPECT_FALSE(nudge->IsActive());
}

TEST_F(TransformTweens, APathMovesTheWorldPositionUnderAnyParent) {
  auto& parent = scene::GameObject::Create("Parent");
  parent.transform().SetLocalPosition({10, 0, 0});
  auto& star = scene::GameObject::Create("Star", &parent.transform()).transform();
  auto fly = MoveAlongPath(star, {{11, 2, 0}, {12, 0, 0}}, 0.5f);
  Frame();
  EXPECT_GT(star.Position().y, 0.0f);
  Frames(3);
  // The parent stands at x = 10, so the path's last world point (12, 0, 0) is (2, 0, 0) in local
  // terms.
  EXPECT_EQ(star.Position(), (Vector3{12, 0, 0}));
  EXPECT_EQ(star.LocalPosition(), (Vector3{2, 0, 0}));
  EXPECT_FALSE(fly->IsActive());
}

}  // namespace
}  // namespace platform::tween::testing
