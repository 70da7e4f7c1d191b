#pragma once
// The tween layer's entry points: value tweens, delayed calls, and stopping by target.
//
//   using namespace platform::tween;
//   auto fade = To([&] { return group.Alpha(); }, [&](float a) { group.SetAlpha(a); }, 0.0f, 0.16f);
//   fade->SetTarget(group);
//   ...
//   KillTweensOf(group);                        // stop where they are, no callbacks
//   CompleteTweensOf(group, /*withCallbacks=*/false);
//
// Everything here needs a live TweenSystem (tween_system.h); the by-target functions do nothing
// (and return 0) without one. Life, stop and re-entrancy rules are in tween.h; sequences in
// sequence.h. Eases: ease.h. Punches and shakes: vibration.h; curved paths: path_tweener.h. Tweens
// bound to what they animate: transform_tweens.h (scales, moves, punches, shakes and paths of a
// node), gui_tweens.h (fades, sizes and anchored moves of canvas UI), renderer_tweens.h (colours
// and fades of sprites and outlines). Random draws: random_source.h.
#include <functional>
#include <memory>

#include "platform/base/color.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/tween/ease.h"
#include "platform/tween/path_tweener.h"
#include "platform/tween/random_source.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweener.h"
#include "platform/tween/vibration.h"

namespace platform::tween {

std::shared_ptr<Tween> To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
std::shared_ptr<Tween> To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                          float duration);
std::shared_ptr<Tween> To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                          float duration);
std::shared_ptr<Tween> To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                          float duration);

// Runs `callback` after `delay` seconds of tween time (scaled unless told otherwise).
std::shared_ptr<Sequence> DelayedCall(float delay, std::function<void()> callback);

int KillTweensOf(const Trackable& target, bool complete = false);
int CompleteTweensOf(const Trackable& target, bool withCallbacks);
int RewindTweensOf(const Trackable& target);

}  // namespace platform::tween
