/*
 * Turns the frame's finger movement into a world-space step of the target and plays it out through
 * a smoothing store. Drag reads the snapshot held by its CameraFingers, reports a change of the
 * dragging state, then moves the target. _remainingDelta carries what is not yet applied into the
 * next call.
 */
#include "game/level/camera/camera_drag_logic.h"

#include <algorithm>

#include "game/core/class_extensions.h"
#include "platform/app/time.h"
#include "platform/scene/camera.h"

namespace game {

CameraDragLogic::CameraDragLogic(const DragSettings* settings) {
  ClassExtensions::ThrowIfNull(settings);
  _settings = *settings;
}

void CameraDragLogic::Drag() {
  if (!_isCanDragging) return;
  const std::vector<CameraFinger>& fingers = _fingers->Fingers();
  platform::Vector2 d;
  const platform::scene::Camera* camera = platform::scene::Camera::Main();
  if (!fingers.empty() && camera) {
    platform::Vector2 previous, current;
    for (const CameraFinger& finger : fingers) {
      previous += finger.lastScreen;
      current += finger.screen;
    }
    // Both centres are averaged over the same fingers, so a change in their number alone does not
    // shift the picture.
    const float count = static_cast<float>(fingers.size());
    d = camera->ScreenToWorld(current / count) - camera->ScreenToWorld(previous / count);
  }

  const bool dragging = d.Length() != 0.0f || !fingers.empty();
  if (dragging != _isDragging) {
    _isDragging = dragging;
    OnDragChanged.Raise(dragging);
  }

  platform::scene::Transform* target = _settings.Target.Get();
  if (!target) return;
  const platform::Vector3 start = target->LocalPosition();
  const platform::Vector3 world = target->Position();
  target->SetPosition({world.x - d.x * _settings.Sensitivity, world.y - d.y * _settings.Sensitivity, world.z});
  // The full step was written only to measure it in local space; the smoothed position replaces it
  // below.
  _remainingDelta += target->LocalPosition() - start;

  const float f = CameraSmoothingFactor(_settings.Damping, platform::app::Time::DeltaTime());
  // With f 0.2 and 1 unit waiting, 0.2 is applied and 0.8 waits; an inertia of 0.5 puts back 0.1,
  // so 0.9 waits.
  platform::Vector3 rest = _remainingDelta * (1.0f - f);
  target->SetLocalPosition(start + _remainingDelta - rest);
  if (fingers.empty() && _settings.Inertia > 0.0f && _settings.Damping > 0.0f) {
    // The glide keeps a share of what was applied this frame, so the rest decays instead of stopping.
    rest = rest + (_remainingDelta - rest) * std::clamp(_settings.Inertia, 0.0f, 1.0f);
  }
  _remainingDelta = rest;
}

}  // namespace game
