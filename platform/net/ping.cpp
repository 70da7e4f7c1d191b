/*
 * Maps each probe status to fixed text, with "Unknown" for a value outside the enum.
 */
#include "platform/net/ping.h"

namespace platform::net {

const char* PingStatusName(PingStatus status) {
  switch (status) {
    case PingStatus::Running: return "Running";
    case PingStatus::Completed: return "Completed";
    case PingStatus::Failed: return "Failed";
  }
  return "Unknown";
}

}  // namespace platform::net
