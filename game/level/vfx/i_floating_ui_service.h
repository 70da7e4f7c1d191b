#pragma once
// IFloatingUIService: the floating texts the level side asks for; the game screen's side (the UI's
// FloatingUIService) draws them, since only it knows the level timer and the canvases' effect roots.
//
//   floatingUi->PlayPenaltyTextVFX(crossPoint, "-5");   // jumps up from a miss cross
//   floatingUi->PlayBenefitTextVFX("+30");              // rises from the level timer
#include <string>

#include "platform/base/vector.h"

namespace game {

class IFloatingUIService {
 public:
  virtual ~IFloatingUIService() = default;
  virtual void PlayPenaltyTextVFX(platform::Vector3 position, const std::string& text) = 0;
  virtual void PlayBenefitTextVFX(const std::string& text) = 0;
};

}  // namespace game
