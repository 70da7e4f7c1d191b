#pragma once
// The pieces of the hint navigator's view: the palm swiping in from a screen edge and the pulsing
// glow along that edge.
//
//   palm.DoStart();     // loops: fade in, palm grows, palm and arrow slide from PositionStart to PositionEnd, fade out
//   palm.Break();       // fades out in 0.33 s, then the loop ends
//   shadow.DoStart();   // loops: the glow's alpha 0 -> 1 in 1.65 s, back in 0.66 s, 0.33 s rest
//   shadow.DoLerp(t);   // the drag mask's glow: slides in over the first tenth of t, grows over the rest
//
// Sequences target the piece and die with it. Main thread only.
#include <memory>

#include "platform/base/color.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/component.h"
#include "platform/tween/sequence.h"

namespace game {

class AnimationPalmLeftRightFromScreen final : public platform::scene::Component {
 public:
  struct Parts {
    platform::gui::CanvasGroup* canvasGroup = nullptr;
    platform::gui::Image* arrow = nullptr;
    platform::gui::Image* palm = nullptr;
  };
  void Bind(const Parts& parts);

  float PalmStartSize = 0.6f;
  float PalmEndSize = 1.0f;
  platform::Vector2 PositionStart{-60.0f, 0.0f};
  platform::Vector2 PositionEnd{260.0f, 0.0f};

  bool IsPlaying() const { return _isPlaying; }
  void DoStart();
  void Break();

 protected:
  void Start() override;

 private:
  void KillLoop();

  platform::Ref<platform::gui::CanvasGroup> _canvasGroup;
  platform::Ref<platform::gui::Image> _arrow, _palm;
  std::shared_ptr<platform::tween::Sequence> _start;
  bool _isPlaying = false;
};

class ShadowBorder final : public platform::scene::Component {
 public:
  static constexpr float kInSeconds = 1.65f;
  static constexpr float kOutSeconds = 0.66f;
  static constexpr float kRestSeconds = 0.33f;
  static constexpr float kBreakSeconds = 0.33f;

  void Bind(platform::gui::RectTransform* rect, platform::gui::Image* shadow, platform::gui::Image* radial);

  platform::Color color{1.0f, 0.93f, 0.6f, 1.0f};
  platform::Vector2 startSize{100.0f, 100.0f};
  platform::Vector2 endSize{1000.0f, 140.0f};
  platform::Vector2 startPosition{0.0f, 100.0f};
  platform::Vector2 endPosition{0.0f, 50.0f};
  float lerpSize = 0.0f;
  float lerpPosition = 0.0f;

  bool IsPlaying() const { return _isPlaying; }
  void DoStart();
  void Break();
  void DoLerp(float t);
  float Alpha() const;

 protected:
  void Start() override;

 private:
  void SetAlpha(float alpha);
  // Its own alpha to `alpha`; the tween reads the border as gone once it is destroyed.
  std::shared_ptr<platform::tween::Tween> FadeTo(float alpha, float seconds);
  void KillLoop();

  platform::Ref<platform::gui::RectTransform> _rect;
  platform::Ref<platform::gui::Image> _shadow, _radial;
  std::shared_ptr<platform::tween::Sequence> _start;
  bool _isPlaying = false;
};

}  // namespace game
