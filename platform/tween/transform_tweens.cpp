/*
 * Builds the tweens of a node's scale and position by two routes. Plain scales and moves go
 * through BindTo, which makes the accessors weak and sets the target. Punches, shakes and paths
 * have factories of their own that take a ready getter and setter, so here the accessors are built
 * around a Ref first and Targeting attaches the node afterwards.
 */
#include "platform/tween/transform_tweens.h"

#include <functional>

#include "platform/base/ref.h"
#include "platform/scene/transform.h"
#include "platform/tween/target_bound.h"

namespace platform::tween {

namespace {

// The tween's target check already keeps a gone node from being touched; the handles make the
// functions themselves safe as well, whoever calls them.
std::function<Vector3()> LocalScaleOf(Ref<scene::Transform> node) {
  // A gone node reads as scale 1, the neutral scale, where BindTo's getter would give a
  // default-constructed value.
  return [node] { return node ? node->LocalScale() : Vector3::One(); };
}
std::function<void(Vector3)> SetLocalScaleOf(Ref<scene::Transform> node) {
  // The handle is captured by value, so the function can outlive this call; once the node is gone,
  // a write does nothing.
  return [node](Vector3 v) {
    if (node) node->SetLocalScale(v);
  };
}
std::function<Vector3()> LocalPositionOf(Ref<scene::Transform> node) {
  return [node] { return node ? node->LocalPosition() : Vector3::Zero(); };
}
std::function<void(Vector3)> SetLocalPositionOf(Ref<scene::Transform> node) {
  return [node](Vector3 v) {
    if (node) node->SetLocalPosition(v);
  };
}

// T keeps the concrete tween type, so callers get a VibrationTweener or PathTweener back rather
// than a plain Tween.
template <typename T>
std::shared_ptr<T> Targeting(std::shared_ptr<T> tween, scene::Transform& node) {
  // Setting the target after creation is early enough, because a tween first touches its getter at
  // a later update.
  tween->SetTarget(node);
  return tween;
}

}  // namespace

std::shared_ptr<Tween> ScaleTo(scene::Transform& node, Vector3 scale, float duration) {
  return detail::BindTo(
      node, [](scene::Transform& n) { return n.LocalScale(); },
      [](scene::Transform& n, Vector3 v) { n.SetLocalScale(v); }, scale, duration);
}

std::shared_ptr<Tween> ScaleTo(scene::Transform& node, float scale, float duration) {
  // One number becomes three equal axes: 1.2 gives {1.2, 1.2, 1.2}, which picks the Vector3
  // overload.
  return ScaleTo(node, Vector3{scale, scale, scale}, duration);
}

// Reads and writes world position, so a parent that moves meanwhile does not shift the end point;
// LocalMoveTo ends relative to the parent instead.
std::shared_ptr<Tween> MoveTo(scene::Transform& node, Vector3 position, float duration) {
  return detail::BindTo(
      node, [](scene::Transform& n) { return n.Position(); },
      [](scene::Transform& n, Vector3 v) { n.SetPosition(v); }, position, duration);
}

std::shared_ptr<Tween> LocalMoveTo(scene::Transform& node, Vector3 position, float duration) {
  return detail::BindTo(
      node, [](scene::Transform& n) { return n.LocalPosition(); },
      [](scene::Transform& n, Vector3 v) { n.SetLocalPosition(v); }, position, duration);
}

std::shared_ptr<VibrationTweener> PunchScale(scene::Transform& node, Vector3 punch, float duration, int vibrato,
                                             float elasticity) {
  return Targeting(Punch(LocalScaleOf(&node), SetLocalScaleOf(&node), punch, duration, vibrato, elasticity), node);
}

std::shared_ptr<VibrationTweener> PunchPosition(scene::Transform& node, Vector3 punch, float duration, int vibrato,
                                                float elasticity) {
  // Each write replaces the whole local position, so a LocalMoveTo running on the same node
  // competes with the punch.
  return Targeting(Punch(LocalPositionOf(&node), SetLocalPositionOf(&node), punch, duration, vibrato, elasticity),
                   node);
}

std::shared_ptr<VibrationTweener> ShakeScale(scene::Transform& node, float duration, Vector3 strength, int vibrato,
                                             float randomness, bool fadeOut, ShakeRandomness mode,
                                             RandomSource* random) {
  // A null random is passed on unchanged; nothing here picks a generator.
  return Targeting(Shake(LocalScaleOf(&node), SetLocalScaleOf(&node), duration, strength, vibrato, randomness, fadeOut,
                         mode, random),
                   node);
}

std::shared_ptr<VibrationTweener> ShakePosition(scene::Transform& node, float duration, Vector3 strength,
                                                int vibrato, float randomness, bool fadeOut, ShakeRandomness mode,
                                                RandomSource* random) {
  return Targeting(Shake(LocalPositionOf(&node), SetLocalPositionOf(&node), duration, strength, vibrato, randomness,
                         fadeOut, mode, random),
                   node);
}

std::shared_ptr<PathTweener> MoveAlongPath(scene::Transform& node, std::vector<Vector3> waypoints, float duration) {
  // The path needs its own accessors because the helpers above work on local position, while
  // waypoints are world positions.
  const Ref<scene::Transform> handle(&node);
  auto tween = Path([handle] { return handle ? handle->Position() : Vector3::Zero(); },
                    [handle](Vector3 v) {
                      if (handle) handle->SetPosition(v);
                    },
                    std::move(waypoints), duration);
  // Path has taken over the waypoints by now; moving the pointer hands the tween on without
  // another reference count change.
  return Targeting(std::move(tween), node);
}

}  // namespace platform::tween
