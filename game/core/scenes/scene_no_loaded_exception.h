#pragma once
#include "platform/base/exceptions.h"

namespace game {

// A scene that did not load.
class SceneNoLoadedException : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

}  // namespace game
