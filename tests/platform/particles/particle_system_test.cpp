/*
 * Checks how a particle system emits, ages, moves and ends its particles, mostly at a rate of 8
 * per second, which means one birth every 0.125 s or four frames. Time advances in two ways: the
 * fixture's Play(seconds) runs engine frames for every playing system, while Simulate moves one
 * system forward directly and leaves it paused. Calling Play on a system only starts or resumes
 * it, so a test needs both calls to see particles. Expected counts follow from the birth times and
 * the lifetime, and Particles() is read as a list with the oldest first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "particle_fixture.h"

namespace particles_test {
namespace {

using ParticleSystemTest = ParticleFixture;

// At 1.5 s twelve particles have been born, and the four born up to 0.5 s have reached their
// lifetime of 1 s, which leaves 8. From 1.0 s on, births and deaths balance.
TEST_F(ParticleSystemTest, EmitsAtItsRateAndEachParticleDiesAtTheEndOfItsLifetime) {
  auto& system = System("Sparks", 8.0f, 1.0f);
  system.Play();
  struct Point {
    double at;
    size_t count;
  };
  // Born every 1/8 s from 1/8 s on; one born exactly a lifetime ago has just died.
  const Point points[] = {{0.125, 1}, {0.5, 4}, {1.0, 8}, {1.5, 8}, {2.0, 8}};
  double played = 0.0;
  for (const auto& p : points) {
    // Play takes a duration, not a point in time, so the part already played is subtracted.
    Play(p.at - played);
    played = p.at;
    EXPECT_EQ(system.ParticleCount(), p.count) << "at " << p.at;
  }
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_TRUE(system.IsEmitting());
}

// Emission must not be rounded to frame ends. The particle due at 0.1 is 0.15 s old when the frame
// of 0.25 s ends, and at speed 3 it has moved 0.45; the one due at 0.2 has moved 0.15.
TEST_F(ParticleSystemTest, ParticlesBornInsideAFrameHaveAlreadyAgedAndMovedByTheRestOfIt) {
  auto& system = System("Fountain", 10.0f, 2.0f);
  system.Main().startSpeed = 3.0f;
  system.Shape().radius = 0.0f;  // every particle starts at the centre, so distance is speed x age
  system.Play();
  Frame(0.25);  // one long frame: particles due at 0.1 and 0.2
  ASSERT_EQ(system.ParticleCount(), 2u);
  const auto& particles = system.Particles();
  const float ages[] = {0.15f, 0.05f};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(particles[i].startLifetime - particles[i].remainingLifetime, ages[i], 1e-5f) << i;
    EXPECT_NEAR(particles[i].position.Length(), 3.0f * ages[i], 1e-5f) << i;
    EXPECT_NEAR(particles[i].velocity.Length(), 3.0f, 1e-5f);
  }
}

TEST_F(ParticleSystemTest, PlaysOnAwakeAtItsFirstFrameUnlessToldOtherwiseFirst) {
  auto& awake = System("Awake", 8.0f, 1.0f, nullptr, true);
  auto& quiet = System("Quiet", 8.0f, 1.0f, nullptr, false);
  auto& stopped = System("StoppedFirst", 8.0f, 1.0f, nullptr, true);
  // Stop comes before any frame has run, so it has to cancel a start that is still pending.
  stopped.Stop();
  EXPECT_FALSE(awake.IsPlaying()) << "not before its first frame";
  Play(0.5);
  EXPECT_TRUE(awake.IsPlaying());
  // Four particles in 0.5 s means that the first frame already counts in full towards emission.
  EXPECT_EQ(awake.ParticleCount(), 4u);
  EXPECT_FALSE(quiet.IsPlaying());
  EXPECT_FALSE(stopped.IsPlaying()) << "a Stop before the first frame wins over play on awake";
  EXPECT_EQ(quiet.ParticleCount() + stopped.ParticleCount(), 0u);
}

// At 100 per second and a lifetime of 10 s nothing dies during this test, so only the cap limits
// the count.
TEST_F(ParticleSystemTest, MaxParticlesCapsEmissionAndLoweringItDropsTheOldest) {
  auto& system = System("Dense", 100.0f, 10.0f);
  system.Main().maxParticles = 5;
  system.Play();
  Play(1.0);
  ASSERT_EQ(system.ParticleCount(), 5u);
  // The values are copied now because the next frame changes the list. Indexes 3 and 4 are the
  // youngest of the five.
  const float youngest[] = {system.Particles()[3].remainingLifetime, system.Particles()[4].remainingLifetime};

  system.Main().maxParticles = 2;
  Frame();
  ASSERT_EQ(system.ParticleCount(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    // The survivors move to the front in the same order, one frame older. The system is full again
    // at 2, so no newcomer takes their place.
    EXPECT_NEAR(system.Particles()[i].remainingLifetime, youngest[i] - kFrame, 1e-5f) << "the youngest ones stay";
  }

  system.Main().maxParticles = 0;
  Frame();
  EXPECT_EQ(system.ParticleCount(), 0u);
}

// The four particles are born at 0.125, 0.25, 0.375 and 0.5, and each dies one second after its
// birth.
TEST_F(ParticleSystemTest, StopKeepsLiveParticlesUntilTheyDieButEmitsNoMore) {
  auto& system = System("Trail", 8.0f, 1.0f);
  system.Play();
  Play(0.5);
  ASSERT_EQ(system.ParticleCount(), 4u);
  system.Stop(true, StopBehavior::StopEmitting);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsAlive());
  EXPECT_EQ(system.ParticleCount(), 4u);
  // This reaches 1.125 s. The oldest one left was born at 0.25 and dies at 1.25, hence the 0.125 s
  // remaining below.
  Play(0.625);
  EXPECT_EQ(system.ParticleCount(), 3u) << "the oldest, born at 0.125, died at 1.125; none came";
  const float oldest = system.Particles().front().remainingLifetime;
  EXPECT_NEAR(oldest, 0.125f, 1e-5f) << "live particles keep ageing after Stop";
  // Now at 1.5 s, exactly when the last particle, born at 0.5, reaches its end.
  Play(0.375);
  EXPECT_EQ(system.ParticleCount(), 0u);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, StopAndClearOrClearEmptyTheSystemAtOnce) {
  auto& stopped = System("StopAndClear");
  auto& cleared = System("Clear");
  for (auto* s : {&stopped, &cleared}) s->Play();
  Play(0.5);
  // Both systems hold four particles here, so the zero counts below come from Stop and Clear,
  // without a frame in between.
  stopped.Stop(true, StopBehavior::StopEmittingAndClear);
  cleared.Clear();
  EXPECT_EQ(stopped.ParticleCount(), 0u);
  EXPECT_EQ(cleared.ParticleCount(), 0u);
  EXPECT_TRUE(cleared.IsPlaying()) << "Clear does not stop";
  Play(0.25);
  EXPECT_EQ(stopped.ParticleCount(), 0u);
  // Clear leaves the emission clock alone: the next births fall at 0.625 and 0.75, as they would
  // have without it.
  EXPECT_EQ(cleared.ParticleCount(), 2u) << "a cleared system goes on emitting";
}

// A system that does not loop passes through three states: emitting, playing on with live
// particles only, and stopped. Play starts a new cycle only from the last of these or after an
// explicit Stop.
TEST_F(ParticleSystemTest, PlayAfterStopStartsANewCycleWhileTheOldParticlesLiveOn) {
  auto& system = System("Burst", 8.0f, 1.0f);
  system.Main().loop = false;
  system.Main().duration = 0.5f;
  system.Play();
  Play(0.75);
  EXPECT_EQ(system.ParticleCount(), 4u) << "the cycle of 0.5 s emitted 4";
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsPlaying()) << "a finished cycle plays on while particles live";
  system.Play();
  EXPECT_FALSE(system.IsEmitting()) << "Play on a playing system changes nothing";
  // This reaches 1.625 s, past the death at 1.5 of the particle born at 0.5.
  Play(0.875);
  EXPECT_EQ(system.ParticleCount(), 0u);
  EXPECT_TRUE(system.IsStopped()) << "stopped once the last particle died";

  system.Play();
  Play(0.25);
  EXPECT_EQ(system.ParticleCount(), 2u);
  // Stop without arguments keeps the two live particles, and Play then starts from time zero
  // instead of resuming.
  system.Stop();
  system.Play();
  EXPECT_EQ(system.Time(), 0.0f);
  Play(0.5);
  // The two old particles were born at 0.125 of the earlier cycle and later, so none has reached
  // its lifetime of 1 s yet.
  EXPECT_EQ(system.ParticleCount(), 6u) << "2 from before and 4 of the new cycle";
}

TEST_F(ParticleSystemTest, ALoopingSystemWrapsItsTimeAndKeepsEmitting) {
  auto& system = System("Loop", 8.0f, 0.5f);
  system.Main().duration = 1.0f;
  system.Play();
  Play(2.25);
  EXPECT_NEAR(system.Time(), 0.25f, 1e-5f);
  EXPECT_EQ(system.ParticleCount(), 4u);
}

// One round of the family test; withChildren is passed to Play, Clear and Stop alike.
struct FamilyCase {
  const char* name;
  bool withChildren;
};

// The calls must reach the whole subtree, including a grandchild two levels down, or stay with the
// root alone.
TEST_F(ParticleSystemTest, ChildrenFollowPlayStopAndClearOnlyWhenAsked) {
  for (const FamilyCase c : {FamilyCase{"with children", true}, FamilyCase{"alone", false}}) {
    auto& root = System("Root");
    auto& child = System("Child", 8.0f, 1.0f, &root.transform());
    auto& grandchild = System("Grandchild", 8.0f, 1.0f, &child.transform());
    // The grandchild is inactive while the root is told to play, which shows that the walk down
    // does not skip inactive objects.
    grandchild.gameObject().SetActive(false);
    const std::vector<ParticleSystem*> below{&child, &grandchild};

    root.Play(c.withChildren);
    for (auto* s : below) EXPECT_EQ(s->IsPlaying(), c.withChildren) << c.name << " " << s->gameObject().Name();
    // Make every system hold particles, whatever the case, to see Clear and Stop reach them.
    for (auto* s : below) s->Play(false);
    // It has to be active again before the frames run, so that it gains its four particles like
    // the others.
    grandchild.gameObject().SetActive(true);
    Play(0.5);
    for (auto* s : below) ASSERT_EQ(s->ParticleCount(), 4u);

    root.Clear(c.withChildren);
    EXPECT_EQ(root.ParticleCount(), 0u);
    for (auto* s : below) EXPECT_EQ(s->ParticleCount(), c.withChildren ? 0u : 4u) << c.name;

    // With children, the whole family ends up stopped. Alone, the two below must still be playing
    // and emitting.
    root.Stop(c.withChildren, StopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(root.IsPlaying());
    for (auto* s : below) {
      EXPECT_EQ(s->IsPlaying(), !c.withChildren) << c.name;
      EXPECT_EQ(s->IsEmitting(), !c.withChildren) << c.name;
    }
    // Takes the whole family away, with a frame to finish it, before the next round builds its
    // own.
    scene::Destroy(root.gameObject());
    Frame();
  }
}

// Simulate restarts by default, which throws away the current particles and begins the random
// sequence anew. Its second argument includes children and its third asks for the restart.
TEST_F(ParticleSystemTest, SimulateFastForwardsFromAFreshStartThenStaysPaused) {
  auto& system = System("Prewarm", 8.0f, 1.0f);
  system.Main().startSpeed = 1.0f;
  system.Shape().radius = 1.0f;
  system.Simulate(0.5f);
  EXPECT_EQ(system.ParticleCount(), 4u);
  EXPECT_TRUE(system.IsPaused());
  EXPECT_FALSE(system.IsPlaying());
  // A copy, because the second Simulate refills the system's own list.
  const std::vector<Particle> first = system.Particles();
  Play(0.5);
  EXPECT_EQ(system.ParticleCount(), 4u) << "a paused system does not move";
  EXPECT_EQ(system.Particles()[0].position, first[0].position);

  system.Simulate(0.5f);
  ASSERT_EQ(system.ParticleCount(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(system.Particles()[i].position, first[i].position) << "a restart draws the same particles";
  }

  // Without restart it goes on from where it was, and the result does not depend on the split.
  system.Simulate(0.25f, true, false);
  // Together with the first 0.5 s this makes 1.0 s, to be compared with one single run of that
  // length.
  system.Simulate(0.25f, true, false);
  auto& whole = System("Whole", 8.0f, 1.0f);
  whole.Main().startSpeed = 1.0f;
  whole.Shape().radius = 1.0f;
  // The comparison relies on two new systems drawing the same random values without a seed being
  // set.
  whole.Simulate(1.0f);
  ASSERT_EQ(system.ParticleCount(), whole.ParticleCount());
  EXPECT_EQ(system.ParticleCount(), 8u) << "born at 0.125 .. 1.0";
  for (size_t i = 0; i < whole.ParticleCount(); ++i) {
    // A small tolerance is needed here, since ages and positions added up in several steps round
    // differently from one run.
    EXPECT_NEAR(Vector3::Distance(system.Particles()[i].position, whole.Particles()[i].position), 0.0f, 1e-4f) << i;
  }

  system.Play();
  EXPECT_TRUE(system.IsPlaying());
  Play(0.125);
  EXPECT_NEAR(system.Time(), 1.125f, 1e-5f) << "Play resumes the paused cycle";
  // The count stays at 8 because the particle born at 0.125 dies just as the one due at 1.125
  // appears.
  EXPECT_EQ(system.ParticleCount(), 8u);
}

// Without a restart a stopped system stays stopped: its particles age but none are added. The four
// births up to 0.5 s meet a clock of 1.125 s, so only the first has died.
TEST_F(ParticleSystemTest, SimulateWithoutRestartOnAStoppedSystemOnlyAgesItsParticles) {
  auto& system = System("Stopped", 8.0f, 1.0f);
  system.Simulate(0.5f);
  system.Stop();
  system.Simulate(0.625f, true, false, false);
  EXPECT_EQ(system.ParticleCount(), 3u) << "one step of 0.625 s ends the oldest";
  EXPECT_FALSE(system.IsEmitting());

  auto& root = System("Root");
  auto& child = System("Child", 8.0f, 1.0f, &root.transform());
  // False keeps the call to the root. The later call with defaults reaches the child too and
  // leaves it paused.
  root.Simulate(0.5f, false);
  EXPECT_EQ(child.ParticleCount(), 0u);
  root.Simulate(0.5f);
  EXPECT_EQ(child.ParticleCount(), 4u);
  EXPECT_TRUE(child.IsPaused());
}

TEST_F(ParticleSystemTest, TheSeedDecidesTheParticles) {
  // Each call builds a new system, so equal results can come only from the seed, which is set
  // before Simulate draws any position.
  auto make = [&](uint32_t seed) {
    auto& s = System("Seeded", 20.0f, 1.0f);
    s.Shape().radius = 2.0f;
    s.SetRandomSeed(seed);
    s.Simulate(0.5f);
    std::vector<Vector3> positions;
    for (const Particle& p : s.Particles()) positions.push_back(p.position);
    return positions;
  };
  const auto a = make(1);
  // Positions are compared exactly and in order, so the same seed must repeat the whole sequence.
  EXPECT_EQ(a, make(1));
  EXPECT_NE(a, make(2));
}

// Start speed is 0, so each position read is the point of birth. A box's scale is its full size,
// while a circle's scale multiplies its radius.
TEST_F(ParticleSystemTest, ShapesEmitInsideTheirScaledArea) {
  struct Case {
    const char* name;
    ShapeType type;
    Vector3 scale;
    Vector3 position;
  };
  const Case cases[] = {
      {"box", ShapeType::Box, {2.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 0.0f}},
      {"box off centre", ShapeType::Box, {1.0f, 1.0f, 0.0f}, {3.0f, -1.0f, 0.0f}},
      {"stretched circle", ShapeType::Circle, {2.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 0.0f}},
  };
  for (const auto& c : cases) {
    // The lifetime of 5 s outlasts the simulated second, so all 200 samples are there to measure.
    auto& system = System(c.name, 200.0f, 5.0f);
    system.Shape().shapeType = c.type;
    system.Shape().radius = 1.0f;
    system.Shape().scale = c.scale;
    system.Shape().position = c.position;
    system.Simulate(1.0f);
    ASSERT_EQ(system.ParticleCount(), 200u) << c.name;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Particle& p : system.Particles()) {
      // Measured from the shape's own centre, so the box off centre can use the same limits as the
      // others.
      const Vector3 d = p.position - c.position;
      if (c.type == ShapeType::Box) {
        EXPECT_LE(std::abs(d.x), c.scale.x / 2 + 1e-5f) << c.name;
        EXPECT_LE(std::abs(d.y), c.scale.y / 2 + 1e-5f) << c.name;
      } else {
        // The ellipse equation: with a radius of 1 the half axes are the scale values themselves,
        // and the sum reaches 1 on the edge.
        EXPECT_LE(d.x * d.x / (c.scale.x * c.scale.x) + d.y * d.y / (c.scale.y * c.scale.y), 1.0f + 1e-4f) << c.name;
      }
      minX = std::min(minX, d.x), maxX = std::max(maxX, d.x);
      minY = std::min(minY, d.y), maxY = std::max(maxY, d.y);
    }
    // Spread over most of the area, not piled up in one spot.
    EXPECT_GT(maxX - minX, c.scale.x * 0.8f) << c.name;
    // For a box this asks for 80 percent of its height; a circle is twice its scale across, so
    // there it asks for 40 percent.
    EXPECT_GT(maxY - minY, c.scale.y * 0.8f) << c.name;
  }
}

TEST_F(ParticleSystemTest, WorldSpaceParticlesStayBehindWhenTheNodeMovesLocalOnesFollow) {
  auto& local = System("Local", 8.0f, 5.0f);
  auto& world = System("World", 8.0f, 5.0f);
  world.Main().simulationSpace = SimulationSpace::World;
  // Both systems get the same settings and moves, so only the simulation space can make their
  // positions differ.
  for (auto* s : {&local, &world}) {
    s->transform().SetLocalPosition({10.0f, 2.0f, 0.0f});
    s->Main().startSpeed = 1.0f;
    s->Shape().shapeType = ShapeType::Box;
    s->Shape().scale = Vector3::Zero();  // from the centre, straight up
    s->Play();
  }
  Play(0.125);
  // The first particle was born at the end of the frames just played, at x 10. The node jumps
  // before the second birth at 0.25 s, which therefore happens at x 20.
  for (auto* s : {&local, &world}) s->transform().SetLocalPosition({20.0f, 2.0f, 0.0f});
  Play(0.125);
  ASSERT_EQ(world.ParticleCount(), 2u);
  EXPECT_NEAR(world.Particles()[0].position.x, 10.0f, 1e-5f) << "emitted at the old place, and stays";
  EXPECT_NEAR(world.Particles()[0].position.y, 2.125f, 1e-5f);
  EXPECT_NEAR(world.Particles()[1].position.x, 20.0f, 1e-5f);
  // The local particle has risen by 0.125 as well, but its stored position is relative to the node
  // and shows neither 10 nor 20.
  EXPECT_NEAR(local.Particles()[0].position.x, 0.0f, 1e-5f) << "local positions ignore the node";
  EXPECT_NEAR(local.Particles()[0].position.y, 0.125f, 1e-5f);
}

// One second of frames at half speed is 0.5 s for the system, hence four particles. The time scale
// is global, and the fixture sets it back to 1 afterwards.
TEST_F(ParticleSystemTest, AdvancesByScaledTimeSoTimeScaleZeroFreezesIt) {
  auto& system = System("Scaled", 8.0f, 1.0f);
  system.Play();
  app::Time::SetTimeScale(0.5f);
  Play(1.0);
  EXPECT_EQ(system.ParticleCount(), 4u);
  app::Time::SetTimeScale(0.0f);
  Play(1.0);
  EXPECT_EQ(system.ParticleCount(), 4u);
  EXPECT_NEAR(system.Time(), 0.5f, 1e-5f);
}

TEST_F(ParticleSystemTest, GetParticlesCopiesAtMostTheBufferOldestFirst) {
  auto& system = System("Read", 8.0f, 1.0f);
  system.Simulate(0.5f);
  // One buffer is too short for the four particles and one is longer; the returned count tells how
  // many entries were filled.
  std::vector<Particle> small(2), large(10);
  EXPECT_EQ(system.GetParticles(small), 2u);
  EXPECT_EQ(system.GetParticles(large), 4u);
  EXPECT_GT(small[0].remainingLifetime, 0.0f);
  // The oldest was born at 0.125 and has 0.625 s left, the next one 0.75 s, so a short buffer
  // receives the oldest.
  EXPECT_LT(small[0].remainingLifetime, small[1].remainingLifetime);
  EXPECT_EQ(large[3].remainingLifetime, system.Particles()[3].remainingLifetime);
  EXPECT_EQ(system.GetParticles({}), 0u);
}

}  // namespace
}  // namespace particles_test
