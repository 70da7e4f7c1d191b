#pragma once
// The conversion errors of stored values.
//
// InvalidCastException: the value and the wanted type are unrelated kinds (a JSON array read as a
// number, a number read as a record). CastExtensions::CastObject absorbs it with its two log lines and
// hands out the default. OverflowException and platform::FormatException (a text that is not JSON or
// does not parse as the wanted number, a JSON object read as a number) reach the caller.
#include "platform/base/exceptions.h"

namespace game::storage {

class InvalidCastException : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

// A number outside the range of the wanted type. A FormatException too, so that one catch covers
// every error a stored text can cause.
class OverflowException : public platform::FormatException {
 public:
  using platform::FormatException::FormatException;
};

}  // namespace game::storage
