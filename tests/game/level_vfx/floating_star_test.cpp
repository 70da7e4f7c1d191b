// The finish dialog's flying star over its real template, in the running game: what the template
// gives it, how its trail thins over the flight and comes back after, and that a reused star
// streaks only from its new start.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/level/vfx/floating_factories.h"
#include "game/level/vfx/floating_service.h"
#include "game/level/vfx/vfx_templates.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/trail_renderer.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

using platform::Vector3;

class FloatingStarTest : public ::testing::Test {
 protected:
  FloatingStarTest() {
    game.Start();
    EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu(); }));
    factory = std::make_shared<StarFloatingFactory>(game.Resolve<CreateManager>(), VFXTemplates{}.StarTemplate);
    service = std::make_shared<FloatingService>(factory);
  }

  // The pool holds one star: take it to watch it, and put it back for the next flight to use.
  FloatingSpriteWithTrail& WatchTheNextStar() {
    FloatingSpriteWithTrail& star = factory->CreateStar();
    star.DespawnIt();
    return star;
  }
  void StepSeconds(double seconds) { game.Step(game.FramesFor(seconds)); }
  // The recorded trail point farthest from `from`.
  static float FarthestFrom(const platform::scene::TrailRenderer& trail, Vector3 from) {
    float farthest = 0.0f;
    for (const auto& p : trail.Points()) farthest = std::max(farthest, Vector3::Distance(p.position, from));
    return farthest;
  }

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<StarFloatingFactory> factory;
  std::shared_ptr<FloatingService> service;
};

TEST_F(FloatingStarTest, TheTemplateGivesTheStarItsSparklesAndATrailItRestoresTo) {
  FloatingSpriteWithTrail& star = WatchTheNextStar();
  auto* trail = star.TrailRenderer();
  ASSERT_NE(trail, nullptr);
  ASSERT_NE(star.ParticleSystem(), nullptr);
  EXPECT_EQ(&trail->gameObject(), &star.gameObject()) << "the trail follows the flying root";
  EXPECT_NE(star.gameObject().GetComponent<platform::particles::ParticleSystemRenderer>(), nullptr);
  EXPECT_FLOAT_EQ(star.StartTrailSize, trail->startWidth)
      << "a restored trail must be as wide as the template's, or the second flight looks different";
  EXPECT_GT(trail->startWidth, 0.0f);
  EXPECT_NE(trail->sprite(), nullptr) << "a soft band, not a hard bar";
  EXPECT_EQ(trail->endColor.a, 0.0f) << "the tail fades out";
}

TEST_F(FloatingStarTest, TheTrailThinsToNothingOverTheFlightAndIsRestoredAndClearedAfter) {
  FloatingSpriteWithTrail& star = WatchTheNextStar();
  auto& trail = *star.TrailRenderer();
  const float full = star.StartTrailSize;
  const Vector3 start{-2, -3, 0}, target{2, 4, 0};
  int landed = 0;
  service->PlayStar(start, target, [&] { ++landed; });
  ASSERT_TRUE(star.gameObject().ActiveInHierarchy());

  StepSeconds(FloatingService::kFlightSeconds / 2);
  EXPECT_GT(trail.startWidth, 0.0f);
  EXPECT_LT(trail.startWidth, full);
  EXPECT_GT(trail.PositionCount(), 2u) << "it streaks behind the star";
  EXPECT_TRUE(star.ParticleSystem()->IsEmitting());

  StepSeconds(FloatingService::kFlightSeconds / 2 + 0.05);
  EXPECT_FLOAT_EQ(trail.startWidth, 0.0f);
  EXPECT_FALSE(star.ParticleSystem()->IsEmitting()) << "the sparkles stop with the flight";
  EXPECT_EQ(landed, 0) << "it lingers while the last sparkles fade";

  StepSeconds(FloatingService::kLingerSeconds);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(star.IsSpawned());
  EXPECT_FLOAT_EQ(trail.startWidth, full);
  EXPECT_EQ(trail.PositionCount(), 0u) << "back in the pool without its old trail";
  EXPECT_EQ(star.ParticleSystem()->ParticleCount(), 0u);
}

TEST_F(FloatingStarTest, AReusedStarStreaksOnlyFromItsNewStart) {
  FloatingSpriteWithTrail& star = WatchTheNextStar();
  auto& trail = *star.TrailRenderer();
  service->PlayStar({-2, -3, 0}, {2, 4, 0}, nullptr);
  StepSeconds(FloatingService::kFlightSeconds + FloatingService::kLingerSeconds + 0.1);
  ASSERT_FALSE(star.IsSpawned());

  // The same star again, from far away: no point of it may lie back where the last flight ran.
  const Vector3 start{30, 30, 0};
  service->PlayStar(start, {34, 36, 0}, nullptr);
  ASSERT_TRUE(star.IsSpawned()) << "the pool hands out the same star";
  EXPECT_EQ(trail.PositionCount(), 0u);
  EXPECT_FLOAT_EQ(trail.startWidth, star.StartTrailSize);
  game.Step(3);
  ASSERT_GT(trail.PositionCount(), 0u);
  EXPECT_LT(FarthestFrom(trail, start), 2.0f);
}

}  // namespace
}  // namespace game
