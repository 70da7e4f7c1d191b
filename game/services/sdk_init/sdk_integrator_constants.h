/*
 * Holds the log tag shared by the initializer service and its adapters.
 */
#pragma once

namespace game {

struct SDKIntegratorConstants {
  static constexpr const char* SERVICE_LOG_TAG = "SDKIntegrator";
};

}  // namespace game
