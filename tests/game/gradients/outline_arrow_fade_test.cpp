// The hint navigator's outline and arrow and the picture frame's fade: their endless tweens never
// stack, a pause hides the outline until it ends, and a fade never outlives its object.
#include <gtest/gtest.h>

#include "game/level/gradients/arrow_vfx.h"
#include "game/level/gradients/fx_fade_component.h"
#include "game/level/gradients/level_item_outline.h"
#include "game/level/gradients/particle_system_shaper_component.h"
#include "game/level/items/level_item.h"
#include "platform/gui/image.h"
#include "platform/gui/rect_transform.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

using platform::scene::GameObject;

TEST(LevelItemOutlineTest, RepeatedPauseNotificationsLeaveOnePulseAndAPauseKeepsTheRimOutUntilItEnds) {
  testing_support::EngineLayers layers;
  auto& node = GameObject::Create("Outline");
  auto& outline = node.AddComponent<LevelItemOutline>();
  ASSERT_NE(outline.Outline(), nullptr);
  for (int i = 0; i < 4; ++i) outline.Pause(false);  // the pause service repeats its state
  layers.Step(10);
  EXPECT_TRUE(outline.IsPulsing());
  EXPECT_GT(outline.Alpha(), 0.0f);

  outline.Pause(true);
  EXPECT_EQ(outline.Alpha(), 0.0f);
  layers.Step(60);
  EXPECT_EQ(outline.Alpha(), 0.0f) << "invisible for as long as the pause lasts";
  outline.Pause(false);
  outline.Pause(false);
  layers.Step(20);
  EXPECT_GT(outline.Alpha(), 0.0f);
  EXPECT_EQ(platform::tween::KillTweensOf(outline.Outline()->Parameters()), 1) << "one endless pulse";
}

TEST(ArrowVFXTest, ANewHintKillsTheRunningBobFirst) {
  testing_support::EngineLayers layers;
  auto& itemNode = GameObject::Create("Item");
  auto& item = itemNode.AddComponent<LevelItem>();
  itemNode.transform().SetPosition({2.0f, -5.0f, 0.0f});
  auto& arrowNode = GameObject::Create("Arrow");
  GameObject::Create("Renderer", &arrowNode.transform()).AddComponent<platform::scene::SpriteRenderer>();
  auto& arrow = arrowNode.AddComponent<ArrowVFX>();
  for (int i = 0; i < 3; ++i) {
    arrow.DoIdle(item);
    layers.Step(30);  // past the scale-in: the bob runs
  }
  EXPECT_TRUE(arrow.IsIdle());
  EXPECT_EQ(platform::tween::KillTweensOf(arrowNode.transform()), 1);
  EXPECT_EQ(arrowNode.transform().Position().x, 2.0f);
}

TEST(FXFadeComponentTest, AFadeWritesTheCurveAndEndsQuietlyWhenItsObjectIsDestroyed) {
  testing_support::EngineLayers layers;
  auto& node = GameObject::Create("Frame");
  auto& image = GameObject::Create("Glow", &node.transform()).AddComponent<platform::gui::Image>();
  auto& fade = node.AddComponent<FXFadeComponent>();
  fade.Duration = 1.0f;
  fade.SetRenderers({&image}, {0.5f});
  fade.Curve = {{0.0f, 0.0f}, {1.0f, 1.0f}};
  auto play = fade.Play();
  layers.Step(30);
  EXPECT_NEAR(image.Color().a, 0.5f * 0.5f, 0.05f);
  platform::scene::Destroy(node);
  layers.Step(5);  // freed at the end of the frame: the next step sees it gone and stops
  EXPECT_TRUE(play.IsCompleted());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Sparkles made for a button cover it: the emitting box takes the button's size and sits on it.
TEST(ParticleSystemShaperTest, TheEmittingBoxTakesTheTargetsSizeAndPlaceAndNoTargetChangesNothing) {
  testing_support::EngineLayers layers;
  auto& button = GameObject::Create("Button");
  auto& rect = button.AddComponent<platform::gui::RectTransform>();
  rect.SetSizeDelta({300, 120});
  button.transform().SetPosition({2, 3, 0});

  auto& sparkles = GameObject::Create("Sparkles");
  auto& particles = sparkles.AddComponent<platform::particles::ParticleSystem>();
  sparkles.AddComponent<ParticleSystemShaperComponent>().Bind(&particles, &rect);
  layers.Step(1);
  EXPECT_FLOAT_EQ(particles.Shape().scale.x, 300.0f);
  EXPECT_FLOAT_EQ(particles.Shape().scale.y, 120.0f);
  EXPECT_FLOAT_EQ(particles.Shape().scale.z, 0.0f);
  EXPECT_FLOAT_EQ(sparkles.transform().Position().x, 2.0f);
  EXPECT_FLOAT_EQ(sparkles.transform().Position().y, 3.0f);

  auto& alone = GameObject::Create("Alone");
  auto& untouched = alone.AddComponent<platform::particles::ParticleSystem>();
  alone.transform().SetPosition({5, 5, 0});
  alone.AddComponent<ParticleSystemShaperComponent>().Bind(&untouched, nullptr);
  layers.Step(1);
  EXPECT_FLOAT_EQ(untouched.Shape().scale.x, 1.0f);
  EXPECT_FLOAT_EQ(alone.transform().Position().x, 5.0f);
}

}  // namespace
}  // namespace game
