#pragma once
// Captures log lines a test expects and keeps them off the console.
#include "platform/app/log.h"

namespace storage_tests {

class QuietLogCapture : public platform::LogCapture {
 public:
  QuietLogCapture() { platform::Log::SetConsoleEnabled(false); }
  ~QuietLogCapture() { platform::Log::SetConsoleEnabled(true); }
};

}  // namespace storage_tests
