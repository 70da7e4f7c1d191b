#pragma once
// DragSettings and PinchSettings: the tuning of the level camera's drag and pinch, as the camera
// controller carries them. Plain values; the logics copy them when a level's camera is built, so a
// change reaches the next level, not the running one.
//
//   DragSettings drag;                   // Sensitivity 1, Damping -1 (no smoothing), Inertia 0
//   drag.Target = &camera.transform();
//   PinchSettings pinch;                 // IsRelative, ClampMin 1, ClampMax 5
//   pinch.Camera = &camera; pinch.Target = &camera.transform();
//
// Targets are weak handles: a destroyed camera makes the logics skip their writes.
#include "platform/base/ref.h"
#include "platform/scene/camera.h"
#include "platform/scene/transform.h"

namespace game {

struct DragSettings {
  platform::Ref<platform::scene::Transform> Target;  // moved by the drag and clamped by both clamps
  float Sensitivity = 1.0f;                          // multiplier of the world-space finger movement
  float Damping = -1.0f;                             // smoothing speed; negative: none
  float Inertia = 0.0f;  // share of the remaining movement kept once all fingers are up
};

struct PinchSettings {
  platform::Ref<platform::scene::Camera> Camera;     // whose orthographic size is set
  platform::Ref<platform::scene::Transform> Target;  // moved while zooming about the fingers
  bool IsRelative = true;                            // zoom about the point between the fingers
  bool WithZ = false;                                // also move z while zooming
  float Damping = -1.0f;                             // smoothing of the zoom move; negative: none
  float ClampMin = 1.0f;                             // initial lower zoom limit
  float ClampMax = 5.0f;                             // initial upper zoom limit and initial zoom
};

// The per-frame smoothing factor of both logics: 1 for a negative damping, else
// clamp01(1 - e^(-damping * dt)).
float CameraSmoothingFactor(float damping, float deltaTime);

}  // namespace game
