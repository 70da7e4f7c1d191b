#include "platform/gui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/gui/canvas.h"
#include "platform/scene/game_object.h"

namespace platform::gui {

float CanvasScaler::ScaleFactorFor(Vector2 screen, Vector2 reference, float match) {
  if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
  const float m = std::clamp(match, 0.0f, 1.0f);
  // Blending the logarithms keeps the factor halfway in ratio terms, not in pixels.
  return std::exp((1.0f - m) * std::log(screen.x / reference.x) + m * std::log(screen.y / reference.y));
}

void CanvasScaler::SetReferenceResolution(Vector2 reference) {
  if (reference.x <= 0.0f || reference.y <= 0.0f) {
    throw ArgumentException(Format("CanvasScaler: the reference resolution {0}x{1} must be positive", reference.x,
                                   reference.y));
  }
  _reference = reference;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  const float clamped = std::clamp(match, 0.0f, 1.0f);
  if (clamped == _match) return;
  _match = clamped;
  // A run-time change (a tab that wants the width match) must not wait for the frame's layout.
  if (auto* canvas = gameObject().GetComponent<Canvas>(); canvas && canvas->IsActiveAndEnabled()) canvas->ApplyLayout();
}

}  // namespace platform::gui
