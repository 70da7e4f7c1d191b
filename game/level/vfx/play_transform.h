#pragma once
// PlayTransform: flies any transform along a curve while it shrinks away, and reads or places a
// transform where the player sees it.
//
//   auto flight = PlayTransform::AnimatePath(window, polaroidPoint, roomsButtonPoint, -1.0f, nullptr);
//
// AnimatePath(target, from, to, duration, callback): the target jumps to `from`, then flies a
// Catmull-Rom curve through a middle point to `to` in 1.33 s (OutQuart), shrinking to scale 0 in
// the same time; the callback runs at the end. The middle point lies `f` of the way from `from` to
// `to` on x and y, pushed sideways on x by a random offset in [-1.5, 1.5], at z 0, where f is the
// duration argument limited to [0, 1], or a random value in [0.1, 0.5] when it is negative: the
// argument shapes the curve, never the time. Random draws come from RandomSource::Shared().
//
// A laid-out UI rectangle moves by its anchored position, since its layout owns its x and y; any
// other transform by its world position. The flight targets the transform, so it dies with it.
// Main thread only.
#include <functional>
#include <memory>

#include "platform/base/vector.h"
#include "platform/tween/random_source.h"
#include "platform/tween/sequence.h"

namespace platform::scene {
class Transform;
}

namespace game {

class PlayTransform {
 public:
  static constexpr float kFlightSeconds = 1.33f;
  static constexpr float kMinRandomShare = 0.1f;
  static constexpr float kMaxRandomShare = 0.5f;
  static constexpr float kMaxSideOffset = 1.5f;

  static std::shared_ptr<platform::tween::Sequence> AnimatePath(platform::scene::Transform& target,
                                                                platform::Vector3 from, platform::Vector3 to,
                                                                float duration, std::function<void()> callback);
  // The curve's middle point for that duration argument, drawing from `random` as AnimatePath does.
  static platform::Vector3 PathMiddle(platform::Vector3 from, platform::Vector3 to, float duration,
                                      platform::tween::RandomSource& random);

  // The world point of the transform's pivot as drawn (for a laid-out rectangle, where its layout puts it).
  static platform::Vector3 WorldPosition(const platform::scene::Transform& target);
  // Moves the transform so that WorldPosition reads `position` (z is kept for a laid-out rectangle).
  static void SetWorldPosition(platform::scene::Transform& target, platform::Vector3 position);
};

}  // namespace game
