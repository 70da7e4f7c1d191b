#pragma once
// A real engine on a manual clock with a tween system over it, and a few values to animate.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/app/time.h"
#include "platform/tween/tweens.h"

namespace platform::tween::testing {

// Frame lengths are powers of two, so sums of frames are exact and a test can compare times.
inline constexpr double kFrame = 0.125;

class TweenFixture : public ::testing::Test {
 public:
  TweenFixture() : engine(clock, {}), system(engine) {}

  void Frame(double seconds = kFrame) { engine.RunFrame(seconds); }
  void Frames(int count, double seconds = kFrame) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  // A float tween over `value`.
  std::shared_ptr<Tween> Fade(float end, float duration) {
    return To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  std::shared_ptr<Tween> FadeOther(float end, float duration) {
    return To([this] { return other; }, [this](float v) { other = v; }, end, duration);
  }
  std::function<void()> Record(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }

  // Declared before the system, which drops the tweens' lambdas when it goes.
  float value = 0.0f;
  float other = 0.0f;
  std::vector<std::string> log;
  std::shared_ptr<platform::app::ManualClock> clock = std::make_shared<platform::app::ManualClock>();
  platform::app::Engine engine;
  TweenSystem system;
};

// Stands for a scene node or view that tweens target.
class Node : public Trackable {};

}  // namespace platform::tween::testing
