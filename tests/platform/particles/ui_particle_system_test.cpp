// UIParticleSystemExtended: its own limited simulation rate in unscaled time, the particle cap, the
// quads it builds, when it stands still, and the stop actions it honours.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/gui/canvas_group.h"
#include "platform/particles/particle_system_renderer.h"
#include "platform/particles/ui_particle_system_extended.h"
#include "tests/platform/particles/particle_fixture.h"

namespace particles_test {
namespace {

// Drives UIParticleSystemExtended through whole engine frames and checks its step and rebuild
// counters, its vertices and its enabled state. Drawer() configures a playing system first, then
// adds the drawer, sets its rate and calls Initialize(). Run() cuts a span of time into frames of
// a chosen length, which lets a test make frames much shorter than the drawer's tick. The engine
// stack and the time scale come from ParticleFixture and are shared by all objects in a test.
class UIParticleTest : public ParticleFixture {
 protected:
  // A playing system with the UI drawer on its object, under `parent`.
  UIParticleSystemExtended& Drawer(float fps, scene::Transform* parent = nullptr, int maxParticles = 50) {
    ParticleSystem& system = System("Sparks", 20.0f, 2.0f, parent, true);
    // At 20 particles per second living 2 seconds, a system settles near 40, so the default cap of
    // 50 does not interfere.
    system.Main().maxParticles = maxParticles;
    system.Main().startSize = 3.0f;
    auto& drawer = system.gameObject().AddComponent<UIParticleSystemExtended>();
    drawer.SetFps(fps);
    drawer.Initialize();
    return drawer;
  }
  void Run(double seconds, double frame) {
    // The small margin prevents an extra frame when the summed time ends a hair below `seconds`.
    // One second at 1/64 gives 64 frames.
    for (double t = 0.0; t < seconds - 1e-9; t += frame) Frame(frame);
  }
};

TEST_F(UIParticleTest, TheSimulationStepsAtMostFpsTimesASecondWithFpsKeptToOneToSixty) {
  struct Case {
    float fps;
    float tick;
    int stepsPerSecond;
  };
  // Rates of 0 and -3 are raised to 1 and 120 is lowered to 60; the expected tick is one over the
  // limited rate.
  for (const Case& c : {Case{15.0f, 1.0f / 15.0f, 15}, Case{0.0f, 1.0f, 1}, Case{-3.0f, 1.0f, 1},
                        Case{120.0f, 1.0f / 60.0f, 60}}) {
    SCOPED_TRACE(c.fps);
    UIParticleSystemExtended& drawer = Drawer(c.fps);
    EXPECT_FLOAT_EQ(drawer.Tick(), c.tick);
    Run(2.0, 1.0 / 1024.0);
    // The gathered time restarts at each step, so a step can come a little later than a tick.
    EXPECT_LE(drawer.Steps(), 2 * c.stepsPerSecond);
    // A step waits for a whole frame. At 60 fps a tick is 17.07 frames of 1/1024 s, so each step
    // takes 18 and two seconds give about 113 steps, between the bounds of 108 and 120.
    EXPECT_GE(drawer.Steps(), static_cast<int>(2 * c.stepsPerSecond * 0.9f));
    EXPECT_EQ(drawer.Rebuilds(), drawer.Steps()) << "the quads are rebuilt after every step and only then";
    scene::Destroy(drawer.gameObject());
    Frame();
  }
}

TEST_F(UIParticleTest, ItStepsInUnscaledTimeSoAFrozenGameStillAnimatesItsUI) {
  UIParticleSystemExtended& drawer = Drawer(15.0f);
  // The time scale outlives this test's objects; the fixture's destructor sets it back to 1.
  app::Time::SetTimeScale(0.0f);
  Run(1.0, 1.0 / 64.0);
  // A tick of 1/15 s needs 5 frames of 1/64 s, so 64 frames give 12 steps.
  EXPECT_GE(drawer.Steps(), 12);
  EXPECT_FALSE(drawer.Vertices().empty());
}

TEST_F(UIParticleTest, ASystemMadeForFiveHundredParticlesDrawsAtMostAHundredAndItsOwnRendererGoesOff) {
  // At 1000 per second the cap of 100 is reached after about 0.1 s, and with a lifetime of 5
  // seconds no particle expires during the run.
  ParticleSystem& system = System("Snow", 1000.0f, 5.0f, nullptr, true);
  system.Main().maxParticles = 500;
  auto& own = system.gameObject().AddComponent<ParticleSystemRenderer>();
  auto& drawer = system.gameObject().AddComponent<UIParticleSystemExtended>();
  drawer.Initialize();
  EXPECT_EQ(system.Main().maxParticles, UIParticleSystemExtended::kMaxParticles);
  EXPECT_FALSE(own.Enabled());
  Run(1.0, 1.0 / 64.0);
  EXPECT_EQ(system.ParticleCount(), 100u);
  EXPECT_EQ(drawer.Vertices().size(), 4u * 100u);
}

TEST_F(UIParticleTest, AParticleWithoutRotationIsAnAxisAlignedSquareOfItsSize) {
  UIParticleSystemExtended& drawer = Drawer(60.0f);
  Run(0.25, 1.0 / 64.0);
  // The corner checks index the first four vertices, so at least one complete quad must exist.
  ASSERT_GE(drawer.Vertices().size(), 4u);
  const auto& v = drawer.Vertices();
  // Corners in order: bottom-left, top-left, top-right, bottom-right, UVs the whole image.
  EXPECT_FLOAT_EQ(v[1].position.y - v[0].position.y, 3.0f);
  EXPECT_FLOAT_EQ(v[2].position.x - v[1].position.x, 3.0f);
  EXPECT_FLOAT_EQ(v[0].position.x, v[1].position.x);
  EXPECT_FLOAT_EQ(v[3].position.y, v[0].position.y);
  EXPECT_EQ(v[0].uv, (Vector2{0.0f, 0.0f}));
  EXPECT_EQ(v[2].uv, (Vector2{1.0f, 1.0f}));
}

TEST_F(UIParticleTest, NothingStepsUnderAFullyTransparentGroupAndNoGroupCountsAsVisible) {
  UIParticleSystemExtended& loose = Drawer(30.0f);
  EXPECT_TRUE(loose.IsVisible()) << "no canvas group above: visible";

  auto& panel = scene::GameObject::Create("Panel");
  auto& group = panel.AddComponent<gui::CanvasGroup>();
  group.SetAlpha(0.0f);
  UIParticleSystemExtended& hidden = Drawer(30.0f, &panel.transform());
  Run(1.0, 1.0 / 64.0);
  EXPECT_EQ(hidden.Steps(), 0);
  // The visible drawer ran through the same frames, which shows that the transparent group held
  // the other one back.
  EXPECT_GT(loose.Steps(), 0);
  group.SetAlpha(1.0f);
  Run(0.5, 1.0 / 64.0);
  EXPECT_GT(hidden.Steps(), 0);
}

TEST_F(UIParticleTest, WithoutAParticleSystemTheDrawerSwitchesItselfOff) {
  auto& object = scene::GameObject::Create("Empty");
  auto& drawer = object.AddComponent<UIParticleSystemExtended>();
  EXPECT_FALSE(drawer.Enabled());
  EXPECT_FALSE(drawer.Initialize());
}

TEST_F(UIParticleTest, AtTheEndOfAShortCycleTheStopActionIsHonouredWhenAsked) {
  UIParticleSystemExtended& drawer = Drawer(30.0f);
  auto& system = *drawer.gameObject().GetComponent<ParticleSystem>();
  system.Main().loop = false;
  system.Main().duration = 0.5f;
  system.Main().stopAction = StopAction::Disable;
  drawer.CheckStopAction = true;
  Run(1.0, 1.0 / 64.0);
  EXPECT_FALSE(drawer.gameObject().ActiveSelf()) << "Disable deactivates the object";

  UIParticleSystemExtended& other = Drawer(30.0f);
  auto& callback = *other.gameObject().GetComponent<ParticleSystem>();
  callback.Main().loop = false;
  callback.Main().duration = 0.1f;
  callback.Main().stopAction = StopAction::Callback;
  other.CheckStopAction = true;
  // Simulate() is called directly so the exception surfaces here. Its 0.5 s passes the end of the
  // 0.1 s cycle in one call.
  EXPECT_THROW(other.Simulate(0.5f), platform::NotSupportedException);
}

}  // namespace
}  // namespace particles_test
