#pragma once
// FloatingService: the star that flies from the finish dialog's big star to its small one.
//
//   floating->PlayStar(starPoint, smallStarPoint, nullptr);
//
// The star leaves from `start` on a curve (a middle point 0.2..0.75 of the way, pushed 0..2 to the
// side) in 1.66 s, its icon and trail shrinking to nothing meanwhile; its sparkles stop emitting at
// the end and it lingers 3 s while they fade, then goes back to its pool (icon scale 1, trail width
// restored, trail and particles cleared) and the callback runs. The trail is also cleared when the
// star is placed at `start`, so a reused star streaks only from there. Positions are world points.
// Main thread only.
#include <functional>
#include <memory>

#include "game/level/vfx/floating_factories.h"
#include "platform/base/vector.h"
#include "platform/di/deps.h"
#include "platform/tween/random_source.h"
#include "platform/tween/sequence.h"

namespace game {

class FloatingService {
 public:
  static constexpr float kFlightSeconds = 1.66f;
  static constexpr float kLingerSeconds = 3.0f;
  static constexpr float kMinShare = 0.2f;
  static constexpr float kMaxShare = 0.75f;
  static constexpr float kMaxSideOffset = 2.0f;

  using Inject = platform::di::Deps<StarFloatingFactory>;
  // ArgumentNullException naming the missing type.
  explicit FloatingService(std::shared_ptr<StarFloatingFactory> starFloatingFactory);
  virtual ~FloatingService() = default;

  virtual std::shared_ptr<platform::tween::Sequence> PlayStar(platform::Vector3 start, platform::Vector3 target,
                                                              std::function<void()> callback);

 protected:
  FloatingService() = default;

 private:
  std::shared_ptr<StarFloatingFactory> _starFloatingFactory;
};

}  // namespace game
