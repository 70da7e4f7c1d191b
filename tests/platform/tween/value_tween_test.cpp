/*
 * These tests cover the life of a single tween: when it reads its start value, how delay, easing,
 * loops and time scale turn elapsed time into a value, and when its callbacks run. A tween is made
 * and set up first, and nothing is read or written until the engine runs a frame. Many cases use
 * linear easing from 0 to 1 over one second, so the expected value equals the time within the
 * cycle.
 */
#include <gtest/gtest.h>

#include "platform/base/exceptions.h"
#include "tests/platform/tween/tween_fixture.h"

namespace platform::tween::testing {
namespace {

using ValueTween = TweenFixture;

// The start is 0.5, as written after creation. A quarter of the way, with the default OutQuad
// ease, the value is 0.5 plus the eased share of the remaining 0.5; a start read at creation would
// have been 0.
TEST_F(ValueTween, MovesFromTheValueReadAtItsFirstUpdateNotAtCreation) {
  auto tween = Fade(1.0f, 1.0f);
  EXPECT_EQ(value, 0.0f);
  value = 0.5f;  // something else writes the value before the tween first updates
  Frame(0.25);
  EXPECT_FLOAT_EQ(value, 0.5f + 0.5f * Evaluate(Ease::OutQuad, 0.25f));
  EXPECT_TRUE(tween->IsPlaying());
  EXPECT_FLOAT_EQ(tween->Elapsed(), 0.25f);
}

TEST_F(ValueTween, ReadsItsStartValueOnlyOnceItsDelayIsOver) {
  int writes = 0;
  auto tween = To([this] { return value; }, [&](float v) {
    value = v;
    ++writes;
  }, 1.0f, 1.0f);
  tween->SetDelay(0.5f).SetEase(Ease::Linear);
  Frame(0.25);
  EXPECT_EQ(writes, 0);
  value = 0.2f;
  Frame(0.25);  // the delay ends exactly here: the start is read and written as it is
  EXPECT_FLOAT_EQ(value, 0.2f);
  Frame(0.25);
  EXPECT_FLOAT_EQ(value, 0.2f + 0.8f * 0.25f);
  EXPECT_FLOAT_EQ(tween->Elapsed(), 0.25f);
}

TEST_F(ValueTween, TheLastUpdateWritesTheExactEndValueThenCompletesOnce) {
  int completed = 0;
  int updates = 0;
  auto tween = Fade(0.7f, 0.3f);
  tween->OnComplete([&] { ++completed; }).OnUpdate([&] { ++updates; });
  // The 0.3 s take about 18 frames of 1/60 s. These lengths are not exact in binary, so the update
  // count has only a lower bound, and the spare frames show that completion does not repeat. The
  // end value is still compared exactly.
  Frames(25, 1.0 / 60.0);
  EXPECT_EQ(value, 0.7f);
  EXPECT_EQ(completed, 1);
  EXPECT_GE(updates, 18);
  EXPECT_FALSE(tween->IsActive());
  EXPECT_TRUE(tween->IsComplete());
}

TEST_F(ValueTween, AFrameLongerThanTheRestCompletesItInThatFrame) {
  int completed = 0;
  auto tween = Fade(1.0f, 1.0f);
  tween->OnComplete([&] { ++completed; });
  Frame(0.25);
  Frame(5.0);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween->IsActive());
}

// Even with no duration, creation leaves `value` alone; the write and the completion both wait for
// the first frame.
TEST_F(ValueTween, AZeroLengthTweenWritesItsEndAndCompletesAtItsFirstUpdate) {
  int completed = 0;
  auto tween = Fade(3.0f, 0.0f);
  tween->OnComplete([&] { ++completed; });
  EXPECT_EQ(value, 0.0f);
  Frame();
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(ValueTween, ScaledTweensFreezeWithTimeScaleZeroOrWithoutFocusAndUnscaledOnesDoNot) {
  struct Case {
    const char* name;
    float timeScale;
    bool focused;
    UpdateTime time;
    float expectedElapsed;
  };
  const Case cases[] = {
      {"scaled, running", 1.0f, true, UpdateTime::Scaled, 0.25f},
      {"scaled, half speed", 0.5f, true, UpdateTime::Scaled, 0.125f},
      {"scaled, time scale 0", 0.0f, true, UpdateTime::Scaled, 0.0f},
      {"scaled, no focus", 1.0f, false, UpdateTime::Scaled, 0.0f},
      {"unscaled, time scale 0", 0.0f, true, UpdateTime::Unscaled, 0.25f},
      {"unscaled, no focus", 1.0f, false, UpdateTime::Unscaled, 0.25f},
  };
  // Each case sets both time scale and focus before its tween is made, so it inherits neither from
  // the case before. Two frames are 0.25 s of real time, which half speed turns into 0.125 s.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::app::Time::SetTimeScale(c.timeScale);
    engine.SetFocused(c.focused);
    value = 0.0f;
    auto tween = Fade(1.0f, 1.0f);
    tween->SetUpdate(c.time).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(tween->Elapsed(), c.expectedElapsed);
    EXPECT_FLOAT_EQ(value, c.expectedElapsed);
    // Cases with an elapsed time under 1 s leave the tween unfinished; without this it would go on
    // writing the `value` shared with the next case.
    tween->Kill();
  }
}

TEST_F(ValueTween, LoopsRestartOrPlayBackAndForthAndEndOnTheRightValue) {
  struct Case {
    int loops;
    LoopType type;
    int frames;  // of kFrame seconds over a 1 s linear tween from 0 to 1
    float expected;
    bool active;
    int completedLoops;
  };
  // Frames times 0.125 s give the cycle and the place in it. Ten frames are 1.25 s: 0.25 into the
  // second cycle, which a yoyo plays back to 0.75. A hundred frames are 12.5 s, so twelve cycles
  // are done and the thirteenth runs forwards at 0.5. After an even number of yoyo loops the tween
  // ends on 0, after an odd number on 1.
  const Case cases[] = {
      {3, LoopType::Restart, 4, 0.5f, true, 0},   {3, LoopType::Restart, 10, 0.25f, true, 1},
      {3, LoopType::Restart, 22, 0.75f, true, 2}, {3, LoopType::Restart, 24, 1.0f, false, 3},
      {2, LoopType::Yoyo, 10, 0.75f, true, 1},    {2, LoopType::Yoyo, 16, 0.0f, false, 2},
      {3, LoopType::Yoyo, 20, 0.5f, true, 2},     {3, LoopType::Yoyo, 24, 1.0f, false, 3},
      {Tween::kEndless, LoopType::Yoyo, 100, 0.5f, true, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo " : " restart ") << c.frames);
    value = 0.0f;
    int completed = 0;
    auto tween = Fade(1.0f, 1.0f);
    tween->SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    Frames(c.frames);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(tween->IsActive(), c.active);
    EXPECT_EQ(completed, c.active ? 0 : 1);
    EXPECT_EQ(tween->CompletedLoops(), c.completedLoops);
    tween->Kill();
  }
}

// Five cycles of 0.25 s fit well within the single 3 s frame. The fifth runs forwards, so the
// value must end on 1.
TEST_F(ValueTween, OneLongFrameAcrossSeveralLoopsLandsOnTheFinalValue) {
  auto tween = Fade(1.0f, 0.25f);
  tween->SetLoops(5, LoopType::Yoyo);
  Frame(3.0);
  EXPECT_EQ(value, 1.0f);
  EXPECT_FALSE(tween->IsActive());
}

TEST_F(ValueTween, VectorAndColorTweensInterpolateEveryComponent) {
  Vector2 v2{0, 0};
  Vector3 v3{1, 1, 1};
  Color color = Color::Clear();
  auto a = To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{2, 4}, 1.0f);
  auto b = To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, -1, 5}, 1.0f);
  auto c = To([&] { return color; }, [&](Color v) { color = v; }, Color{1, 0.5f, 0, 1}, 1.0f);
  for (auto* t : {a.get(), b.get(), c.get()}) t->SetEase(Ease::Linear);
  // Four frames are half the duration, so each component stands midway between start and end: z of
  // the second vector goes from 1 to 5 and reads 3.
  Frames(4);
  EXPECT_EQ(v2, (Vector2{1, 2}));
  EXPECT_EQ(v3, (Vector3{2, 0, 3}));
  EXPECT_EQ(color, (Color{0.5f, 0.25f, 0, 0.5f}));
  Frames(4);
  EXPECT_EQ(v2, (Vector2{2, 4}));
  EXPECT_EQ(v3, (Vector3{3, -1, 5}));
  EXPECT_EQ(color, (Color{1, 0.5f, 0, 1}));
}

TEST_F(ValueTween, OnUpdateSeesTheValueJustWritten) {
  std::vector<float> seen;
  auto tween = Fade(1.0f, 0.5f);
  tween->SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(value); });
  Frames(6);
  // The tween lasts four of the six frames. The completing frame also reports its value, 1.0, and
  // the two frames after it add nothing.
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
}

TEST_F(ValueTween, PauseHoldsTheTweenAndPlayGoesOnFromThere) {
  auto tween = Fade(1.0f, 1.0f);
  tween->SetEase(Ease::Linear);
  Frames(2);
  tween->Pause();
  EXPECT_FALSE(tween->IsPlaying());
  EXPECT_TRUE(tween->IsActive());
  // Time spent paused does not count: after these three frames, two more move the value from 0.25
  // to 0.5.
  Frames(3);
  EXPECT_EQ(value, 0.25f);
  tween->Play();
  Frames(2);
  EXPECT_EQ(value, 0.5f);
}

TEST_F(ValueTween, MisuseThrowsWithTheMistakeNamed) {
  EXPECT_THROW(To(nullptr, [](float) {}, 1.0f, 1.0f), ArgumentNullException);
  EXPECT_THROW(To([] { return 0.0f; }, nullptr, 1.0f, 1.0f), ArgumentNullException);
  EXPECT_THROW(Fade(1.0f, -1.0f), ArgumentException);
  auto tween = Fade(1.0f, 1.0f);
  EXPECT_THROW(tween->SetLoops(-2), ArgumentException);
  EXPECT_THROW(tween->SetDelay(-0.5f), ArgumentException);
  Frame();
  // EXPECT_THROW checks just the exception type, so the message is checked by catching it here.
  // Negative settings fail at any time as bad arguments, whereas these setters fail now because
  // the first frame has started the tween.
  try {
    tween->SetDelay(1.0f);
    FAIL() << "SetDelay on a started tween must throw";
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("after the tween started"), std::string::npos);
  }
  EXPECT_THROW(tween->SetLoops(2), InvalidOperationException);
}

}  // namespace
}  // namespace platform::tween::testing
