/*
 * Formats each miss-feedback call into an info log line. No state is kept between calls, so
 * ShakeLastCross can be called without an earlier ShowCross.
 */
#include "game/level/vfx/cross_vfx_service.h"

#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game {

// Only x and y of the point reach the log; z is dropped.
void CrossVFXService::ShowCross(platform::Vector3 point, float scale, const std::string& text) {
  platform::Log::Info(platform::Format("[CrossVFX] Cross at ({0}, {1}), scale {2}, text \"{3}\".", point.x, point.y,
                                       scale, text));
}

void CrossVFXService::ShowCrossBar(platform::Vector3 point, float scale, float duration) {
  platform::Log::Info(platform::Format("[CrossVFX] Cross bar at ({0}, {1}), scale {2}, for {3} s.", point.x, point.y,
                                       scale, duration));
}

void CrossVFXService::ShakeLastCross() { platform::Log::Info("[CrossVFX] Shake the last cross."); }

}  // namespace game
