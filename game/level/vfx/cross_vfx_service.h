#pragma once
// CrossVFXService: the miss cross and the touch-block cross bar on the level picture. This first
// version draws nothing yet: each call only writes an info line, so a run shows where misses landed.
//
//   crossVfx->ShowCross(point, scale, "-5");       // a miss at a world point, with its penalty text
//   crossVfx->ShowCrossBar(point, scale, 2.0f);    // a touch block starts there, for 2 s
//   crossVfx->ShakeLastCross();                    // a tap while blocked
//
// The methods are virtual so that the drawing version and test doubles can take over. Main thread only.
#include <string>

#include "platform/base/vector.h"

namespace game {

class CrossVFXService {
 public:
  virtual ~CrossVFXService() = default;

  virtual void ShowCross(platform::Vector3 point, float scale, const std::string& text);
  virtual void ShowCrossBar(platform::Vector3 point, float scale, float duration);
  virtual void ShakeLastCross();
};

}  // namespace game
