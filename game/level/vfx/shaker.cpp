/*
 * Runs one position shake on a weakly held target. Both public methods only choose strength and
 * randomness; Run then picks what to move.
 */
#include "game/level/vfx/shaker.h"

#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

void ShakeTransform::Shake() { Run(kUIStrength, false); }

void ShakeTransform::ShakeWorld() { Run(kWorldStrength, true); }

void ShakeTransform::Run(platform::Vector3 strength, bool harmonic) {
  auto* target = _target.Get();
  if (!target) return;
  const auto mode = harmonic ? platform::tween::ShakeRandomness::Harmonic : platform::tween::ShakeRandomness::Full;
  auto* rect = target->gameObject().GetComponent<platform::gui::RectTransform>();
  if (rect) {
    // Rewinding comes before the new shake reads its start. Otherwise a shake begun while the node
    // is 20 units off would take that offset as its rest.
    platform::tween::RewindTweensOf(*rect);
    platform::Ref<platform::gui::RectTransform> ref(rect);
    auto shake = platform::tween::Shake(
        [ref] {
          const auto p = ref ? ref->AnchoredPosition() : platform::Vector2{};
          return platform::Vector3{p.x, p.y, 0.0f};
        },
        [ref](platform::Vector3 p) {
          if (ref) ref->SetAnchoredPosition({p.x, p.y});
        },
        kSeconds, strength, kVibrato, kRandomness, true, mode);
    // A tween built from accessors has no target of its own; setting the rectangle lets the next
    // RewindTweensOf find it.
    shake->SetTarget(*rect);
    return;
  }
  platform::tween::RewindTweensOf(*target);
  platform::tween::ShakePosition(*target, kSeconds, strength, kVibrato, kRandomness, true, mode);
}

}  // namespace game
