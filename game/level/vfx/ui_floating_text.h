#pragma once
// UIFloatingText: a pooled text that floats over the interface (the "+30" of the add-time booster,
// the "-5" of a miss). UIFloatingImage: a pooled picture for the same kind of flight.
//
//   text.Set(x, y, "-5", screensVfxRoot);                 // at the world point, under the parent
//   text.AnimateLocal(AnimationType::AdvancePenalty);      // jumps up and fades, then back to its pool
//
// Template (templates/ui/vfx/...): a UI rectangle with a CanvasGroup and a Label on its root.
// A new animation first completes the one still running. Main thread only.
#include <memory>
#include <string>

#include "game/level/vfx/vfx.h"
#include "platform/base/ref.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/rect_transform.h"
#include "platform/tween/random_source.h"
#include "platform/tween/sequence.h"

namespace game {

enum class AnimationType { Base = 0, Advance = 1, AdvancePenalty = 2 };

class UIFloatingText final : public VFX {
 public:
  static constexpr float kAdvanceScaleSeconds = 0.5f;
  static constexpr float kAdvanceHoldSeconds = 1.0f;
  static constexpr float kAdvanceDriftSeconds = 1.0f;
  static constexpr float kAdvanceFadeSeconds = 0.7f;
  static constexpr float kPenaltyScaleSeconds = 0.99f;
  static constexpr float kPenaltyRiseSeconds = 1.5f;

  void Set(float x, float y, const std::string& text, platform::scene::Transform& parent);
  void AnimateLocal(AnimationType type);

  platform::gui::RectTransform* RectTransform() const;
  platform::gui::CanvasGroup* CanvasGroup() const;
  platform::gui::Label* Text() const;
  bool IsAnimating() const { return _sequence && _sequence->IsActive(); }
  void SetRandom(platform::tween::RandomSource* random) { _random = random; }

 protected:
  void OnDestroy() override;

 private:
  platform::tween::RandomSource& Random() const;
  platform::Vector2 LocalPosition() const;

  std::shared_ptr<platform::tween::Sequence> _sequence;
  platform::tween::RandomSource* _random = nullptr;
};

class UIFloatingImage final : public VFX {
 public:
  platform::gui::Image* Image() const;
};

}  // namespace game
