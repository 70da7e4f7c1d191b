/*
 * Checks who owns tweens and when they let go of what their callbacks capture. Tweens belong to
 * the one live TweenSystem, which the engine drives each frame between the component and late
 * updates. The tests build a system on a manual clock, run frames, then kill tweens or destroy the
 * system and count the captured objects left.
 */
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "tests/platform/tween/tween_fixture.h"

namespace platform::tween::testing {
namespace {

// Counts live instances, to prove that what tweens capture is freed.
struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  Counted(const Counted&) { ++alive; }
  ~Counted() { --alive; }
};

class Lifetime : public ::testing::Test {
 protected:
  // The counter is static and outlives a test, so each one starts it from zero.
  void SetUp() override { Counted::alive = 0; }
  std::shared_ptr<platform::app::ManualClock> clock = std::make_shared<platform::app::ManualClock>();
  platform::app::Engine engine{clock, {}};
};

TEST_F(Lifetime, DestroyingTheSystemFreesEveryTweenAndCaptureWithoutRunningCallbacks) {
  float value = 0.0f;
  int callbacks = 0;
  std::shared_ptr<Tween> kept;
  std::weak_ptr<Tween> dropped;
  {
    TweenSystem system(engine);
    auto counted = std::make_shared<Counted>();
    // With 10 s to run, this tween is still playing when the system goes, so neither of its
    // callbacks may run.
    kept = To([&value, counted] { return value; }, [&value](float v) { value = v; }, 1.0f, 10.0f);
    kept->OnKill([&callbacks, counted] { ++callbacks; }).OnComplete([&callbacks] { ++callbacks; });

    // A tween that holds its own handle: a cycle only the system can break.
    auto looping = To([] { return 0.0f; }, [](float) {}, 1.0f, 0.5f);
    looping->SetLoops(Tween::kEndless).OnUpdate([looping, counted] {});
    dropped = looping;
    looping.reset();

    auto sequence = Sequence::Create();
    auto nested = To([counted] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    sequence->Append(nested).AppendCallback([counted, &callbacks] { ++callbacks; }).AppendInterval(5.0f);
    // The sequence holds itself through its callback, and at 1 + 5 = 6 s it is far from complete
    // when the system goes.
    sequence->OnComplete([sequence] {});

    auto delayed = To([counted] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    delayed->SetDelay(10.0f);
    auto paused = To([counted] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    paused->Pause();

    // From here on just the tweens keep the object alive, so the count shows whether they released
    // it.
    counted.reset();
    // Twelve frames of 0.125 s make 1.5 s: past the callback at 1 s, short of the other ends.
    for (int i = 0; i < 12; ++i) engine.RunFrame(kFrame);
    EXPECT_EQ(callbacks, 1);  // the sequence's callback at 1 s
    EXPECT_GT(Counted::alive, 0);
  }
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(dropped.expired());
  EXPECT_FALSE(kept->IsActive());
  // A handle may outlive the system. Calls on it must then do nothing, even when callbacks are
  // asked for.
  kept->Complete(true);
  kept->Rewind();
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(TweenSystem::TryCurrent(), nullptr);
}

TEST_F(Lifetime, AKilledTweenReleasesItsCapturesAtTheEndOfTheTweenUpdate) {
  TweenSystem system(engine);
  auto counted = std::make_shared<Counted>();
  auto tween = To([counted] { return 0.0f; }, [counted](float) {}, 1.0f, 1.0f);
  tween->OnComplete([counted] {});
  counted.reset();
  engine.RunFrame(kFrame);
  tween->Kill();
  // Kill does not free the captures at once; the next tween update does.
  EXPECT_EQ(Counted::alive, 1);
  engine.RunFrame(kFrame);
  EXPECT_EQ(Counted::alive, 0);
  EXPECT_EQ(system.ActiveCount(), 0u);
  tween->OnComplete([c = Counted()] {});  // dropped at once: a dead tween keeps nothing
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(Lifetime, TweensNeedASystemAndOnlyOneExistsAtATime) {
  EXPECT_THROW(To([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f), InvalidOperationException);
  EXPECT_THROW(Sequence::Create(), InvalidOperationException);
  Node node;
  // Without a system there is nothing to kill, so this returns 0 where creating a tween throws.
  EXPECT_EQ(KillTweensOf(node), 0);
  TweenSystem system(engine);
  EXPECT_EQ(&TweenSystem::Current(), &system);
  EXPECT_THROW(TweenSystem second(engine), InvalidOperationException);
}

TEST_F(Lifetime, TweensRunAfterComponentUpdatesAndBeforeLateUpdate) {
  TweenSystem system(engine);
  float value = 0.0f;
  std::vector<float> seen;
  engine.AddPhaseHandler(platform::app::FramePhase::Components, [&] { seen.push_back(value); });
  engine.AddPhaseHandler(platform::app::FramePhase::LateUpdate, [&] { seen.push_back(value); });
  auto tween = To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f);
  tween->SetEase(Ease::Linear);
  engine.RunFrame(kFrame);
  // The component handler still sees 0, then the tween moves 0.125 / 0.25 = 0.5 of its way before
  // the late handler looks.
  EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f}));
}

}  // namespace
}  // namespace platform::tween::testing
