#pragma once
// A LogCapture that keeps the console quiet while it lives, for tests that expect error lines.
#include "platform/app/log.h"

namespace device_test {

class QuietLogCapture : public platform::LogCapture {
 public:
  QuietLogCapture() { platform::Log::SetConsoleEnabled(false); }
  ~QuietLogCapture() { platform::Log::SetConsoleEnabled(true); }
};

}  // namespace device_test
