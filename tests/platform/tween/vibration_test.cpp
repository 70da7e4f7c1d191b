/*
 * These tests check punches and shakes, which swing a value around its start in segments and bring
 * it back. Some call the functions that compute the segment count and the offsets directly; the
 * others play whole tweens on `point` and compare it with the value it had before. With n segments
 * there are n - 1 offsets, since the last segment leads back to the start. Seeded generators make
 * the random shakes repeatable.
 */
#include "platform/tween/vibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/exceptions.h"
#include "tests/platform/tween/tween_fixture.h"

namespace platform::tween::testing {
namespace {

class Vibration : public TweenFixture {
 protected:
  std::function<Vector3()> Get() {
    return [this] { return point; };
  }
  std::function<void(Vector3)> Set() {
    return [this](Vector3 v) { point = v; };
  }
  // The angle of an offset in the x-y plane, in degrees.
  static float AngleOf(Vector3 v) { return std::atan2(v.y, v.x) * 180.0f / 3.14159265f; }
  // How far the turn from a to b is from a half turn, in degrees (-180, 180].
  static float TurnBeyondHalf(Vector3 a, Vector3 b) {
    // An exact reversal gives 0. From 170 to 0 degrees the raw result is -350, which the loops
    // wrap to 10.
    float d = AngleOf(b) - AngleOf(a) - 180.0f;
    while (d > 180.0f) d -= 360.0f;
    while (d <= -180.0f) d += 360.0f;
    return d;
  }

  // Away from the origin, so a tween that wrote its bare offsets instead of adding them to the
  // start would fail the checks.
  Vector3 point{1.0f, 2.0f, 3.0f};
};

TEST_F(Vibration, SegmentsAreVibratoTimesDurationRoundedAndAtLeastTwo) {
  struct Case {
    int vibrato;
    float duration;
    int segments;
  };
  // 10 * 0.33 = 3.3 rounds down to 3 and 10 * 0.66 = 6.6 up to 7, while the tie 4 * 0.625 = 2.5
  // goes up to 3. Smaller results, even from a vibrato of 0, are raised to 2, which leaves one
  // swing out and one back.
  const Case cases[] = {{10, 0.33f, 3}, {10, 0.2f, 2}, {10, 0.66f, 7}, {10, 1.0f, 10},
                        {10, 0.05f, 2}, {1, 0.1f, 2},  {4, 0.625f, 3}, {0, 1.0f, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(VibrationSegments(c.vibrato, c.duration), c.segments) << c.vibrato << "x" << c.duration;
}

TEST_F(Vibration, PunchOffsetsAlternateAndFadeAndTheElasticityScalesTheBackswings) {
  const Vector3 p{1.0f, 2.0f, 0.0f};
  struct Case {
    int segments;
    float elasticity;
    std::vector<Vector3> offsets;
  };
  // Offset i has the share 1 - i/n of the punch, with the sign changing each time: 1, -0.75, 0.5
  // for four segments. Elasticity multiplies just the negative swings, so 0.5 turns -0.75 into
  // -0.375 and 0 removes the backswing.
  const Case cases[] = {
      {2, 1.0f, {p}},
      {4, 1.0f, {p, p * -0.75f, p * 0.5f}},
      {4, 0.5f, {p, p * -0.375f, p * 0.5f}},
      {4, 2.0f, {p, p * -0.75f, p * 0.5f}},  // clamped to 1
      {3, 0.0f, {p, Vector3{}}},
  };
  for (const auto& c : cases) {
    const auto offsets = PunchOffsets(p, c.segments, c.elasticity);
    // The sizes must match before the loop indexes both lists, so a mismatch ends the test here.
    ASSERT_EQ(offsets.size(), c.offsets.size());
    for (size_t i = 0; i < offsets.size(); ++i) {
      EXPECT_FLOAT_EQ(offsets[i].x, c.offsets[i].x) << c.segments << "/" << c.elasticity << " #" << i;
      EXPECT_FLOAT_EQ(offsets[i].y, c.offsets[i].y) << c.segments << "/" << c.elasticity << " #" << i;
    }
  }
}

TEST_F(Vibration, APunchPassesEachOffsetAtItsSegmentEndAndEndsExactlyOnTheStart) {
  const Vector3 start = point;
  // Vibrato 4 over 1 s gives four segments of 0.25 s, two frames each. Every second frame
  // therefore lands on an offset, and the last two lead back to the start, which must be hit
  // exactly.
  auto punch = Punch(Get(), Set(), {0.0f, 1.0f, 0.0f}, 1.0f, 4);
  ASSERT_EQ(punch->Segments(), 4);
  int completed = 0;
  punch->OnComplete([&] { ++completed; });
  Frame();  // half of the first segment
  EXPECT_FLOAT_EQ(point.y, start.y + 0.5f);
  Frame();
  EXPECT_FLOAT_EQ(point.y, start.y + 1.0f);
  const float expected[] = {-0.75f, 0.5f};
  for (float offset : expected) {
    Frames(2);
    EXPECT_FLOAT_EQ(point.y, start.y + offset);
    EXPECT_EQ(point.x, start.x);
  }
  Frames(2);
  EXPECT_EQ(point, start);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(punch->IsActive());
}

TEST_F(Vibration, AShakeFadesItsAmplitudeAndTurnsRoundWithinItsRandomness) {
  struct Case {
    ShakeRandomness mode;
    bool fadeOut;
    float maxBeyondHalf;
  };
  const Case cases[] = {
      {ShakeRandomness::Full, true, 45.0f},
      {ShakeRandomness::Full, false, 45.0f},
      {ShakeRandomness::Harmonic, true, 4.5f},
  };
  for (const auto& c : cases) {
    RandomSource random(3);
    const int n = 12;
    // With a randomness of 90, Full may miss an exact half turn by up to 45 degrees and Harmonic
    // by 4.5. The strength on z is ignored here: offsets stay in the x-y plane.
    const auto offsets = ShakeOffsets({2.0f, 2.0f, 2.0f}, n, 90.0f, c.fadeOut, c.mode, random);
    ASSERT_EQ(offsets.size(), static_cast<size_t>(n - 1));
    float widest = 0.0f;
    for (size_t i = 0; i < offsets.size(); ++i) {
      // Fading lowers the amplitude linearly by index: 2 for the first offset, 1 for i = 6, and
      // 2/12 for the last, i = 11.
      const float amplitude = c.fadeOut ? 2.0f * (1.0f - static_cast<float>(i) / n) : 2.0f;
      EXPECT_NEAR(std::hypot(offsets[i].x, offsets[i].y), amplitude, 1e-5f) << i;
      EXPECT_EQ(offsets[i].z, 0.0f);
      // The first offset has no predecessor to measure a turn from.
      if (i == 0) continue;
      const float beyond = TurnBeyondHalf(offsets[i - 1], offsets[i]);
      EXPECT_LE(std::abs(beyond), c.maxBeyondHalf + 1e-3f) << i;
      widest = std::max(widest, std::abs(beyond));
    }
    EXPECT_GT(widest, c.maxBeyondHalf / 10.0f) << "the turns are random, not a plain back-and-forth";
  }
}

TEST_F(Vibration, TheSameSeedShakesTheSameWayAndAnotherSeedDoesNot) {
  RandomSource a(21);
  RandomSource b(21);
  RandomSource c(22);
  const auto first = Shake(Get(), Set(), 0.5f, {1, 1, 0}, 10, 90, true, ShakeRandomness::Full, &a)->Offsets();
  const auto second = Shake(Get(), Set(), 0.5f, {1, 1, 0}, 10, 90, true, ShakeRandomness::Full, &b)->Offsets();
  const auto third = Shake(Get(), Set(), 0.5f, {1, 1, 0}, 10, 90, true, ShakeRandomness::Full, &c)->Offsets();
  EXPECT_EQ(first, second);
  EXPECT_NE(first, third);

  // The shared generator is seeded again before the second shake because the first one has already
  // drawn from it.
  RandomSource::Shared().SetSeed(8);
  const auto shared = Shake(Get(), Set(), 0.5f, {1, 1, 0})->Offsets();
  RandomSource::Shared().SetSeed(8);
  EXPECT_EQ(Shake(Get(), Set(), 0.5f, {1, 1, 0})->Offsets(), shared) << "the shared generator is used by default";
}

TEST_F(Vibration, AShakeOnlyMovesTheAxesItHasStrengthOnAndEndsOnTheStart) {
  const Vector3 start = point;
  // Vibrato 8 over 1 s makes each segment one frame long, so the seven checks fall on the seven
  // offsets and the eighth frame ends on the start.
  auto shake = Shake(Get(), Set(), 1.0f, {0.5f, 0.0f, 0.0f}, 8);
  for (int i = 0; i < 7; ++i) {
    Frame();
    EXPECT_EQ(point.y, start.y);
    EXPECT_EQ(point.z, start.z);
    EXPECT_LE(std::abs(point.x - start.x), 0.5f + 1e-6f);
  }
  Frame();
  EXPECT_EQ(point, start);
  EXPECT_FALSE(shake->IsActive());
}

TEST_F(Vibration, LoopsEndEachCycleOnTheStartAndYoyoPlaysTheSwingBackwards) {
  const Vector3 start = point;
  auto restart = Punch(Get(), Set(), {1.0f, 0.0f, 0.0f}, 1.0f, 4);
  restart->SetLoops(3, LoopType::Restart);
  std::vector<float> atQuarter;
  for (int cycle = 0; cycle < 3; ++cycle) {
    // Two frames end the first segment, at the full offset of 1, and six more finish the 1 s
    // cycle. All three cycles must repeat the same swing without drifting.
    Frames(2);
    atQuarter.push_back(point.x);
    Frames(6);
    EXPECT_EQ(point, start) << "end of cycle " << cycle;
  }
  EXPECT_EQ(atQuarter, (std::vector<float>(3, start.x + 1.0f)));
  EXPECT_FALSE(restart->IsActive());

  auto yoyo = Punch(Get(), Set(), {1.0f, 0.0f, 0.0f}, 1.0f, 4);
  yoyo->SetLoops(2, LoopType::Yoyo);
  Frames(6);  // 0.75 into the first cycle, played forwards
  const float forward = point.x;
  Frames(4);  // 1.25: the same point of the cycle, backwards
  EXPECT_FLOAT_EQ(point.x, forward);
  Frames(6);
  EXPECT_EQ(point, start);
}

TEST_F(Vibration, RewindWritesTheStartAndReplaysTheDelay) {
  const Vector3 start = point;
  auto punch = Punch(Get(), Set(), {0.0f, 0.0f, 1.0f}, 1.0f, 4);
  punch->SetDelay(0.25f);
  Frames(3);  // 0.125 into the punch
  const Vector3 early = point;
  ASSERT_NE(early, start);
  punch->Rewind();
  EXPECT_EQ(point, start);
  EXPECT_FALSE(punch->IsPlaying());
  punch->Play();
  // These two frames use up the 0.25 s delay again, so the third lands on the same moment as
  // `early` and must match it exactly.
  Frames(2);
  EXPECT_EQ(point, start) << "the delay again";
  Frame();
  EXPECT_EQ(point, early);
}

TEST_F(Vibration, MistakesThrowAndLeaveTheGeneratorUntouched) {
  // Two generators with the same seed stay in step as long as both draw equally often. If a
  // rejected Shake had drawn from `random`, the comparison below would differ.
  RandomSource random(1);
  RandomSource twin(1);
  EXPECT_THROW(Shake(nullptr, Set(), 1.0f, {1, 1, 0}, 10, 90, true, ShakeRandomness::Full, &random),
               ArgumentNullException);
  EXPECT_THROW(Shake(Get(), Set(), -1.0f, {1, 1, 0}, 10, 90, true, ShakeRandomness::Full, &random), ArgumentException);
  EXPECT_EQ(random.Range(0, 1000000), twin.Range(0, 1000000));
  EXPECT_THROW(Punch(Get(), nullptr, {1, 1, 1}, 1.0f), ArgumentNullException);
  EXPECT_THROW(Punch(Get(), Set(), {1, 1, 1}, std::nanf("")), ArgumentException);
  // The rejected calls must not leave a half-made tween registered in the system.
  EXPECT_EQ(system.ActiveCount(), 0u);
}

}  // namespace
}  // namespace platform::tween::testing
