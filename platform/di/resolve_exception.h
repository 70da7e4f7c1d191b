#pragma once
// Thrown when the container cannot make what was asked: no binding, several bindings where one was
// expected, a dependency cycle, or a factory method that returned null. The message names the type and
// the type that needed it.
#include "platform/base/exceptions.h"

namespace platform::di {

class ResolveException : public platform::InvalidOperationException {
 public:
  using platform::InvalidOperationException::InvalidOperationException;
};

}  // namespace platform::di
