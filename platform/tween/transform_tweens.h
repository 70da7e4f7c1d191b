#pragma once
// Scales, moves, punches, shakes and paths of a scene node, each targeting the node's Transform, so
// they die with it and the by-target functions (KillTweensOf, CompleteTweensOf, RewindTweensOf)
// reach them.
//
//   using namespace platform::tween;
//   ScaleTo(star, 1.0f, 0.33f);                                           // local scale {1, 1, 1}
//   ScaleTo(hint, {1.2f, 1.2f, 1}, 0.2f);
//   MoveTo(camera.transform(), {4, 2, -10}, 0.5f);                        // world position
//   LocalMoveTo(picture, {0, 0, 0}, 0.5f);
//   PunchScale(button.transform(), {0.25f, 0.25f, 0.25f}, 0.2f);          // vibrato 10, elasticity 1
//   ShakeScale(icon.transform(), 0.66f, {0.05f, 0.05f, 0.05f});           // randomness 90, fading out
//   ShakePosition(camera.transform(), 0.3f, {0.2f, 0.2f, 0});
//   MoveAlongPath(star.transform(), {top, target}, 0.6f);                 // world position
//
// Scales, LocalMoveTo and the punches and shakes work on local values; MoveTo and the path move
// the world position. ScaleTo and the moves start from the value they find at their first update
// (after the delay) with the default ease (OutQuad); a uniform ScaleTo moves every axis, z too.
// The shape of punches and shakes is in vibration.h, of paths in path_tweener.h.
#include <memory>
#include <vector>

#include "platform/base/vector.h"
#include "platform/tween/path_tweener.h"
#include "platform/tween/random_source.h"
#include "platform/tween/tween.h"
#include "platform/tween/vibration.h"

namespace platform::scene {
class Transform;
}

namespace platform::tween {

std::shared_ptr<Tween> ScaleTo(scene::Transform& node, Vector3 scale, float duration);
std::shared_ptr<Tween> ScaleTo(scene::Transform& node, float scale, float duration);
std::shared_ptr<Tween> MoveTo(scene::Transform& node, Vector3 position, float duration);
std::shared_ptr<Tween> LocalMoveTo(scene::Transform& node, Vector3 position, float duration);

std::shared_ptr<VibrationTweener> PunchScale(scene::Transform& node, Vector3 punch, float duration, int vibrato = 10,
                                             float elasticity = 1.0f);
std::shared_ptr<VibrationTweener> PunchPosition(scene::Transform& node, Vector3 punch, float duration, int vibrato = 10,
                                                float elasticity = 1.0f);
std::shared_ptr<VibrationTweener> ShakeScale(scene::Transform& node, float duration, Vector3 strength, int vibrato = 10,
                                             float randomness = 90.0f, bool fadeOut = true,
                                             ShakeRandomness mode = ShakeRandomness::Full,
                                             RandomSource* random = nullptr);
std::shared_ptr<VibrationTweener> ShakePosition(scene::Transform& node, float duration, Vector3 strength,
                                                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true,
                                                ShakeRandomness mode = ShakeRandomness::Full,
                                                RandomSource* random = nullptr);
std::shared_ptr<PathTweener> MoveAlongPath(scene::Transform& node, std::vector<Vector3> waypoints, float duration);

}  // namespace platform::tween
