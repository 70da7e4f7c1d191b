#pragma once
// TweenExtensions: the game's stock animations of images and scene nodes.
//
//   auto glow = TweenExtensions::DoYoyo(polaroidFill, 0.8f, 0.2f, 1.0f);   // endless there and back
//   auto idle = TweenExtensions::DoYoyo(outline.Parameters(), 0.66f);      // the outline pulses
//   TweenExtensions::DoPunchSmaller(counter.transform());                  // a short scale punch
//   TweenExtensions::DoPulse(icon.transform());                            // a fading scale shake
//
// - DoYoyo(image, duration, startValue, endValue): sets the image's alpha to startValue, then a
//   sequence of one alpha fade to endValue over the duration with InOutSine, looping without end in
//   Yoyo mode. The sequence targets the image; kill it (or the image) to stop it.
// - DoPunchSmaller(node): rewinds the node's tweens (delays included, and they stay paused), then a
//   scale punch of 0.066 on every axis over 0.33 s, vibrato 10, elasticity 1.
// - DoPunchSmall(node): the same rewind, then a scale punch of 0.25 over 0.2 s, vibrato 10,
//   elasticity 1.
// - DoPulse(node): the same rewind, then a scale shake over 0.66 s, strength 0.05, vibrato 10,
//   randomness 90, fading out, Full randomness, drawn from `random` or RandomSource::Shared().
// - DoYoyo(outline, duration): a sequence of one fade of the outline colour's alpha to 1 over the
//   duration with InOutSine, looping without end in Yoyo mode; the start alpha is whatever the
//   colour has when the fade first updates. The sequence targets the parameters, which die with
//   the outline renderer's object.
// The rewind puts a node that is still punching back on its true scale first, so repeated punches
// never drift. Node tweens target the node's Transform.
#include <memory>

#include "platform/tween/random_source.h"

namespace platform::gui {
class Image;
}
namespace platform::scene {
class OutlineParameters;
class Transform;
}  // namespace platform::scene
namespace platform::tween {
class Sequence;
class Tween;
}  // namespace platform::tween

namespace game {

class TweenExtensions {
 public:
  static constexpr float kPunchSmallerStrength = 0.066f;
  static constexpr float kPunchSmallerDuration = 0.33f;
  static constexpr float kPunchSmallStrength = 0.25f;
  static constexpr float kPunchSmallDuration = 0.2f;
  static constexpr float kPulseDuration = 0.66f;
  static constexpr float kPulseStrength = 0.05f;
  static constexpr int kVibrato = 10;
  static constexpr float kElasticity = 1.0f;
  static constexpr float kPulseRandomness = 90.0f;

  static std::shared_ptr<platform::tween::Sequence> DoYoyo(platform::gui::Image& image, float duration,
                                                           float startValue, float endValue);
  static std::shared_ptr<platform::tween::Sequence> DoYoyo(platform::scene::OutlineParameters& outline,
                                                           float duration);
  static std::shared_ptr<platform::tween::Tween> DoPunchSmaller(platform::scene::Transform& node);
  static std::shared_ptr<platform::tween::Tween> DoPunchSmall(platform::scene::Transform& node);
  static std::shared_ptr<platform::tween::Tween> DoPulse(platform::scene::Transform& node,
                                                         platform::tween::RandomSource* random = nullptr);
};

}  // namespace game
