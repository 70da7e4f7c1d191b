/*
 * Drives the yoyo, punch and pulse tweens on live scene objects and checks the alpha or scale they
 * leave behind. A test creates a node, starts a tween on it, moves time forward and reads the
 * component again. Time is handed over as steps, so tests with absolute sample times keep a
 * running total and play the difference. The punch and pulse tests also look inside the tween at
 * its planned offsets, which can be checked exactly without sampling in mid-swing.
 */
#include "game/core/utils/engine/tween_extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine_fixture.h"
#include "platform/gui/image.h"
#include "platform/scene/outline_renderer.h"
#include "platform/scene/transform.h"
#include "platform/tween/tweens.h"

namespace game::utils_test {
namespace {

using platform::Vector3;
namespace tween = platform::tween;

using TweenExtensionsTest = EngineFixture;

// One leg of the yoyo lasts 0.5 s, so a full round trip takes 1 s. Odd multiples of 0.5 s must
// show the end alpha 1.0 and whole seconds the start alpha 0.2; 4.0 s is four round trips.
TEST_F(TweenExtensionsTest, DoYoyoSetsTheStartAlphaAndFadesThereAndBackWithoutEnd) {
  auto& object = Node("Polaroid");
  auto& image = object.AddComponent<platform::gui::Image>();
  image.SetColor({0.3f, 0.6f, 0.9f, 0.7f});
  auto sequence = TweenExtensions::DoYoyo(image, 0.5f, 0.2f, 1.0f);
  EXPECT_FLOAT_EQ(image.Color().a, 0.2f) << "the start alpha is set at once";
  struct Point {
    double at;
    float alpha;
  };
  // InOutSine is symmetric, so halfway through a leg it gives 0.5 and the alpha is 0.2 + 0.8 * 0.5
  // = 0.6 both on the way up and on the way down.
  const float mid = 0.2f + 0.8f * tween::Evaluate(tween::Ease::InOutSine, 0.5f);
  const Point points[] = {{0.25, mid}, {0.5, 1.0f}, {0.75, mid}, {1.0, 0.2f}, {1.25, mid}, {1.5, 1.0f}, {4.0, 0.2f}};
  double played = 0.0;
  for (const auto& p : points) {
    // Play takes a step, not a point in time: going from 0.25 to 0.5 plays 0.25 s.
    Play(p.at - played);
    played = p.at;
    EXPECT_NEAR(image.Color().a, p.alpha, 1e-5f) << "at " << p.at;
  }
  // The fade must write the alpha alone and carry the other channels over unchanged.
  EXPECT_EQ(image.Color().b, 0.9f);
  EXPECT_TRUE(sequence->IsPlaying());
  EXPECT_EQ(tween::KillTweensOf(image), 1) << "the sequence targets the image";
  EXPECT_FALSE(sequence->IsActive());

  // A second yoyo shows the other way to end one: destroying the object it fades. The frame after
  // Destroy lets the removal take effect before the sequence is checked.
  auto again = TweenExtensions::DoYoyo(image, 0.5f, 0.0f, 1.0f);
  Frame();
  platform::scene::Destroy(object);
  Frame();
  EXPECT_FALSE(again->IsActive());
}

TEST_F(TweenExtensionsTest, TheOutlineDoYoyoFadesFromTheAlphaItFindsToOneAndBackWithoutEnd) {
  auto& object = Node("Cat");
  auto& outline = object.AddComponent<platform::scene::OutlineRenderer>();
  // The reference points into the component, so the test sees what the sequence writes. These
  // parameters, not the component, are also the target the tweens are killed by below.
  auto& parameters = outline.Parameters();
  parameters.color = {0.9f, 0.8f, 0.1f, 0.3f};
  auto sequence = TweenExtensions::DoYoyo(parameters, 0.5f);
  EXPECT_FLOAT_EQ(parameters.color.a, 0.3f) << "the start alpha is not set";
  struct Point {
    double at;
    float alpha;
  };
  // The fade starts from the alpha found, 0.3, and has 0.7 to climb, so halfway through a leg it
  // stands at 0.3 + 0.7 * 0.5 = 0.65.
  const float mid = 0.3f + 0.7f * tween::Evaluate(tween::Ease::InOutSine, 0.5f);
  const Point points[] = {{0.25, mid}, {0.5, 1.0f}, {0.75, mid}, {1.0, 0.3f}, {1.5, 1.0f}, {4.0, 0.3f}};
  double played = 0.0;
  for (const auto& p : points) {
    Play(p.at - played);
    played = p.at;
    EXPECT_NEAR(parameters.color.a, p.alpha, 1e-5f) << "at " << p.at;
  }
  EXPECT_EQ(parameters.color.r, 0.9f);
  EXPECT_EQ(parameters.color.b, 0.1f);
  EXPECT_TRUE(sequence->IsPlaying());
  EXPECT_EQ(tween::KillTweensOf(parameters), 1) << "the sequence targets the outline parameters";
  EXPECT_FALSE(sequence->IsActive());

  // Starting from 0 makes the first frame's progress visible as an alpha above 0, which proves the
  // sequence was running before its object is destroyed.
  parameters.color.a = 0.0f;
  auto again = TweenExtensions::DoYoyo(parameters, 0.5f);
  Frame();
  EXPECT_GT(parameters.color.a, 0.0f);
  platform::scene::Destroy(object);
  Frame();
  EXPECT_FALSE(again->IsActive()) << "killed with the outline's object";
}

// The scale a punch should show at the end of each of its segments, from the start scale 1.
std::vector<float> PunchScaleAtSegmentEnds(float punch, int segments) {
  // Signs alternate and the strength falls by 1 / segments each time. For punch 0.066 and 3
  // segments: 1 + 0.066 = 1.066, then 1 - 0.066 * 2/3 = 0.956, then 1. With 2 segments and 0.25 it
  // is 1.25, then 1.
  std::vector<float> scales;
  for (int i = 0; i + 1 < segments; ++i) {
    scales.push_back(1.0f + punch * (i % 2 == 0 ? 1.0f : -1.0f) * (1.0f - static_cast<float>(i) / segments));
  }
  scales.push_back(1.0f);
  return scales;
}

TEST_F(TweenExtensionsTest, PunchesSwingTheScaleThroughFadingSegmentsAndEndOnTheStart) {
  // The segment counts below fit round(10 * duration), the same rule as for the pulse: 0.33 s
  // gives 3 and 0.2 s gives 2.
  struct Case {
    const char* name;
    std::shared_ptr<tween::Tween> (*punch)(platform::scene::Transform&);
    float strength;
    float duration;
    int segments;
  };
  const Case cases[] = {
      {"DoPunchSmaller", &TweenExtensions::DoPunchSmaller, 0.066f, 0.33f, 3},
      {"DoPunchSmall", &TweenExtensions::DoPunchSmall, 0.25f, 0.2f, 2},
  };
  for (const auto& c : cases) {
    auto& node = Node(c.name).transform();
    auto punch = c.punch(node);
    // The segments and offsets can be read only through the concrete tweener type. The raw pointer
    // is borrowed from punch, which has to stay in scope while it is used.
    auto* vibration = dynamic_cast<tween::VibrationTweener*>(punch.get());
    ASSERT_NE(vibration, nullptr);
    EXPECT_EQ(vibration->Segments(), c.segments) << c.name;
    EXPECT_FLOAT_EQ(punch->Duration(), c.duration);
    const auto expected = PunchScaleAtSegmentEnds(c.strength, c.segments);
    // Offsets are relative to the start scale 1, hence the 1 + offset. The last segment is left
    // out here because its end, the start scale itself, is checked by playing the punch out.
    for (int i = 0; i + 1 < c.segments; ++i) {
      const Vector3 offset = vibration->Offsets()[static_cast<size_t>(i)];
      EXPECT_FLOAT_EQ(1.0f + offset.x, expected[static_cast<size_t>(i)]) << c.name << " segment " << i;
      EXPECT_EQ(offset.x, offset.y);
      EXPECT_EQ(offset.x, offset.z) << "every axis";
    }
    // The extra 0.1 s carries the punch past its end, so the exact comparison sees the final value
    // and not one just short of it.
    Play(c.duration + 0.1);
    EXPECT_EQ(node.LocalScale(), Vector3::One()) << c.name << " ends exactly on the start";
    EXPECT_FALSE(punch->IsActive());
  }
}

TEST_F(TweenExtensionsTest, APunchFirstRewindsTheNodesTweensDelaysIncluded) {
  auto& node = Node("Counter").transform();
  auto grow = tween::To([&] { return node.LocalScale(); }, [&](Vector3 s) { node.SetLocalScale(s); },
                        Vector3{2, 2, 2}, 0.5f);
  // Of the 0.5 s played, 0.25 s go to the delay and 0.25 s to growing. The scale has then clearly
  // left 1, so the punch has something to rewind.
  grow->SetTarget(node).SetDelay(0.25f);
  Play(0.5);
  ASSERT_GT(node.LocalScale().x, 1.2f);
  auto punch = TweenExtensions::DoPunchSmall(node);
  EXPECT_EQ(node.LocalScale(), Vector3::One()) << "the running grow went back to its start";
  EXPECT_TRUE(grow->IsActive());
  EXPECT_FALSE(grow->IsPlaying()) << "a rewound tween waits, paused";
  // This outlasts the 0.2 s punch. The scale stays at 1 only if grow is really paused and does not
  // resume when the punch ends.
  Play(0.5);
  EXPECT_EQ(node.LocalScale(), Vector3::One());
  EXPECT_FALSE(punch->IsActive());
  grow->Play();
  Play(0.25);
  EXPECT_EQ(node.LocalScale(), Vector3::One()) << "played again, it first waits its delay";
  Play(0.5);
  EXPECT_EQ(node.LocalScale(), (Vector3{2, 2, 2}));

  // A punch on a node still punching starts from the true scale, so repeated punches never drift.
  for (int i = 0; i < 5; ++i) {
    // Each punch lasts 0.33 s but gets 0.125 s, so the next one always interrupts it. By now grow
    // has finished, so the rewinds must come back to 2 and not to 1.
    TweenExtensions::DoPunchSmaller(node);
    Play(0.125);
  }
  TweenExtensions::DoPunchSmaller(node);
  Play(0.5);
  EXPECT_EQ(node.LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenExtensionsTest, DoPulseShakesTheScaleReproduciblyAndFadesOut) {
  std::vector<std::vector<Vector3>> runs;
  for (int run = 0; run < 2; ++run) {
    auto& node = Node("Icon").transform();
    // A fresh source with the same seed in each run makes both runs draw the same numbers. One
    // source shared by both runs would go on with later numbers and the offsets would differ.
    tween::RandomSource seeded(99);
    auto pulse = TweenExtensions::DoPulse(node, &seeded);
    auto* vibration = dynamic_cast<tween::VibrationTweener*>(pulse.get());
    ASSERT_NE(vibration, nullptr);
    EXPECT_EQ(vibration->Segments(), 7);  // round(10 * 0.66)
    runs.push_back(vibration->Offsets());
    for (size_t i = 0; i < vibration->Offsets().size(); ++i) {
      const Vector3 o = vibration->Offsets()[i];
      // Directions are random but lengths are not: they shrink from 0.05 by one seventh per
      // segment, so offset 1 has length 0.05 * 6/7, about 0.043. The length is measured over x and
      // y.
      EXPECT_NEAR(std::hypot(o.x, o.y), 0.05f * (1.0f - static_cast<float>(i) / 7.0f), 1e-6f) << "offset " << i;
    }
    Play(0.7);
    EXPECT_EQ(node.LocalScale(), Vector3::One());
  }
  // Compared without tolerance, since equal seeds must give identical offsets.
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
}  // namespace game::utils_test
