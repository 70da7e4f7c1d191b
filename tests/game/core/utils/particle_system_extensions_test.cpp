/*
 * Checks that PlayNow starts a particle system and its descendants from time zero without removing
 * particles that are still alive. The systems emit at a fixed rate while the fixture's frames
 * advance exact amounts of time, so particle counts show how long each has been emitting. The
 * starting states covered are playing, never played, finished, stopped and paused.
 */
#include "game/core/utils/engine/particle_system_extensions.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/particles/particle_system.h"

namespace game::utils_test {
namespace {

using platform::particles::ParticleSystem;
using ParticleSystemExtensionsTest = EngineFixture;

// Eight particles a second that live for one second: 0.5 s gives 4 and 0.25 s gives 2. It must not
// play on awake, or emission would begin before the test asks for it.
ParticleSystem& Sparks(platform::scene::GameObject& object) {
  auto& system = object.AddComponent<ParticleSystem>();
  system.Main().playOnAwake = false;
  system.Main().startLifetime = 1.0f;
  system.Main().startSpeed = 0.0f;
  system.Emission().rateOverTime = 8.0f;
  return system;
}

TEST_F(ParticleSystemExtensionsTest, PlayNowStartsANewCycleOfTheFamilyAndKeepsLiveParticles) {
  auto& root = Sparks(Node("Star"));
  auto& child = Sparks(Node("Glow", &root.transform()));
  auto& idle = Sparks(Node("Dust", &child.transform()));  // never played
  // Passing false leaves the children out, so Dust stays idle and only PlayNow can start it.
  root.Play(false);
  child.Play(false);
  Play(0.5);
  ASSERT_EQ(root.ParticleCount(), 4u);
  ASSERT_EQ(child.ParticleCount(), 4u);

  ParticleSystemExtensions::PlayNow(root);
  for (ParticleSystem* s : {&root, &child, &idle}) {
    EXPECT_TRUE(s->IsPlaying()) << s->gameObject().Name();
    EXPECT_TRUE(s->IsEmitting()) << s->gameObject().Name();
    EXPECT_EQ(s->Time(), 0.0f) << s->gameObject().Name() << ": from the start even when it was playing";
  }
  EXPECT_EQ(root.ParticleCount(), 4u) << "particles already emitted live on";
  Play(0.25);
  // 4 kept from before plus 0.25 s at 8 a second makes 6; Dust began with none and has 2.
  EXPECT_EQ(root.ParticleCount(), 6u);
  EXPECT_EQ(idle.ParticleCount(), 2u);
}

TEST_F(ParticleSystemExtensionsTest, PlayNowReplaysAFinishedBurstAndAStoppedOrPausedSystem) {
  auto& burst = Sparks(Node("Burst"));
  burst.Main().loop = false;
  burst.Main().duration = 0.25f;
  burst.Play();
  // Emission ends at 0.25 s and the last particle dies at most 1 s later, so after 1.5 s the burst
  // has stopped with nothing left.
  Play(1.5);
  ASSERT_TRUE(burst.IsStopped());

  auto& stopped = Sparks(Node("Stopped"));
  stopped.Play();
  Play(0.25);
  stopped.Stop();
  auto& paused = Sparks(Node("Paused"));
  // Simulate advances the system by 0.25 s and leaves it paused, holding 2 particles.
  paused.Simulate(0.25f);

  for (ParticleSystem* s : {&burst, &stopped, &paused}) {
    ParticleSystemExtensions::PlayNow(*s);
    EXPECT_TRUE(s->IsPlaying()) << s->gameObject().Name();
  }
  Play(0.25);
  // The burst had no particles left and shows only 2 new ones; the other two add 2 to the 2 they
  // kept.
  EXPECT_EQ(burst.ParticleCount(), 2u);
  EXPECT_EQ(stopped.ParticleCount(), 4u);
  EXPECT_EQ(paused.ParticleCount(), 4u);
  EXPECT_EQ(paused.Time(), 0.25f) << "a paused system starts over too";
}

}  // namespace
}  // namespace game::utils_test
