/*
 * Frame-time smoothing shared by drag and pinch: damping 10 over 0.02 s applies about 0.18 of the
 * remainder.
 */
#include "game/level/camera/camera_settings.h"

#include <algorithm>
#include <cmath>

namespace game {

float CameraSmoothingFactor(float damping, float deltaTime) {
  if (damping < 0.0f) return 1.0f;
  return std::clamp(1.0f - std::exp(-damping * deltaTime), 0.0f, 1.0f);
}

}  // namespace game
