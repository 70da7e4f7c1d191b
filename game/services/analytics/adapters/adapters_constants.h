/*
 * Holds the service tag that adapter log lines share.
 */
#pragma once

namespace game {

struct AdaptersConstants {
  static constexpr const char* SERVICE_LOG_TAG = "AnalyticAdapters";
};

}  // namespace game
