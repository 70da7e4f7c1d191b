/*
 * Flies a transform along a curve by reading and writing its position through one pair of methods,
 * WorldPosition and SetWorldPosition. Both ask LaidOut which kind of node they have, so
 * AnimatePath needs no separate case for UI rectangles. PathMiddle works out the bend on its own,
 * with the random source passed in.
 */
#include "game/level/vfx/play_transform.h"

#include <algorithm>

#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/path_tweener.h"
#include "platform/tween/transform_tweens.h"

namespace game {

namespace {

// Gives the rectangle only when its parent drives it; null sends callers down the plain transform
// route, also for a rectangle that is not driven.
platform::gui::RectTransform* LaidOut(const platform::scene::Transform& target) {
  auto* rect = target.gameObject().GetComponent<platform::gui::RectTransform>();
  return rect && rect->IsDrivenByParent() ? rect : nullptr;
}

}  // namespace

platform::Vector3 PlayTransform::WorldPosition(const platform::scene::Transform& target) {
  if (const auto* rect = LaidOut(target)) {
    // The rectangle's local origin is its pivot. The matrix works in 2D, so z comes from the
    // transform.
    const platform::Vector2 point = rect->WorldMatrix().Apply({0.0f, 0.0f});
    return {point.x, point.y, target.Position().z};
  }
  return target.Position();
}

void PlayTransform::SetWorldPosition(platform::scene::Transform& target, platform::Vector3 position) {
  if (auto* rect = LaidOut(target)) {
    const platform::Vector2 local =
        platform::gui::UiWorldMatrix(*target.Parent()).Inverse().Apply({position.x, position.y});
    // Shifts the anchored position by the gap between the wanted and the current layout place,
    // both in the parent's space. With local (50, 20), layout (30, 20) and anchored (5, 0), the
    // result is (25, 0).
    rect->SetAnchoredPosition(rect->AnchoredPosition() + (local - rect->LayoutPosition()));
    return;
  }
  target.SetPosition(position);
}

platform::Vector3 PlayTransform::PathMiddle(platform::Vector3 from, platform::Vector3 to, float duration,
                                            platform::tween::RandomSource& random) {
  // A duration of 3 gives share 1, and 0.25 stays 0.25. Only a negative value draws a random
  // share, so a call makes two draws then and one otherwise, the share first.
  const float share = duration < 0.0f ? random.Range(kMinRandomShare, kMaxRandomShare) : std::clamp(duration, 0.0f, 1.0f);
  const float side = random.Range(-kMaxSideOffset, kMaxSideOffset);
  // From (0, 0) to (8, 4) with share 0.25 and side 1, the middle is (3, 1, 0).
  return {from.x + (to.x - from.x) * share + side, from.y + (to.y - from.y) * share, 0.0f};
}

std::shared_ptr<platform::tween::Sequence> PlayTransform::AnimatePath(platform::scene::Transform& target,
                                                                      platform::Vector3 from, platform::Vector3 to,
                                                                      float duration, std::function<void()> callback) {
  const platform::Vector3 middle = PathMiddle(from, to, duration, platform::tween::RandomSource::Shared());

  SetWorldPosition(target, from);
  platform::Ref<platform::scene::Transform> ref(&target);
  // A plain move tween would write the transform's position, which a laid-out rectangle does not
  // follow; these accessors pick the right route at every step.
  auto path = platform::tween::PathTweener::Create(
      [ref] { return ref ? WorldPosition(*ref) : platform::Vector3{}; },
      [ref](platform::Vector3 point) {
        if (ref) SetWorldPosition(*ref, point);
      },
      {middle, to}, kFlightSeconds);
  path->SetEase(platform::tween::Ease::OutQuart);
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(path).Join(platform::tween::ScaleTo(target, 0.0f, kFlightSeconds));
  sequence->SetTarget(target);
  if (callback) sequence->OnComplete(std::move(callback));
  return sequence;
}

}  // namespace game
