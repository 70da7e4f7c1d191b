#pragma once
// CameraDragLogic: one finger (or several) moves the level camera so the picture follows them.
//
//   CameraDragLogic drag(&controller.DragSettings());
//   auto c = drag.OnDragChanged.Subscribe([](bool dragging) { FadeHud(dragging); });
//   drag.Drag();                       // once per frame, from the level camera's frame loop
//   drag.SetIsCanDragging(false);      // a tutorial step: the drag step does nothing at all
//
// One step: d = world(current centre) - world(previous centre) of this frame's fingers (lifted ones
// included) on the plane z = 0; dragging = d is not zero or a finger is there, and a change raises
// OnDragChanged before the camera moves; the target's world position goes back by d * Sensitivity;
// with a damping the move is smoothed, and with Inertia and Damping above 0 the rest keeps gliding
// and decays once all fingers are up. With the defaults (damping -1) the camera follows exactly.
//
// The settings are copied. A gone target or no main camera makes the step do nothing. Handlers of
// OnDragChanged may read the logic but must not destroy it. Main thread only.
#include <memory>

#include "game/level/camera/camera_fingers.h"
#include "game/level/camera/camera_settings.h"
#include "platform/base/event.h"
#include "platform/base/tracked.h"
#include "platform/base/vector.h"

namespace game {

class CameraDragLogic {
 public:
  // ArgumentNullException naming the missing type.
  explicit CameraDragLogic(const DragSettings* settings);

  void Drag();

  bool IsCanDragging() const { return _isCanDragging; }
  void SetIsCanDragging(bool value) { _isCanDragging = value; }
  bool IsDragging() const { return _isDragging; }
  platform::Vector3 RemainingDelta() const { return _remainingDelta; }
  const DragSettings& Settings() const { return _settings; }
  const CameraFingers& Fingers() const { return *_fingers; }

  platform::Event<bool> OnDragChanged;

 private:
  DragSettings _settings;
  platform::TrackedPtr<CameraFingers> _fingers = platform::MakeTracked<CameraFingers>();
  bool _isCanDragging = true;
  bool _isDragging = false;
  platform::Vector3 _remainingDelta;
};

}  // namespace game
