#pragma once
// How the simulated SDKs behave: latencies, rates and the seed, read from
// content/settings/sdk_simulation.json (JSON keys in the same-line comments, under "ads"); a field
// absent from that file keeps its default here.
//
//   SdkSimulationSettings settings = LoadSdkSimulationSettings(content / "settings/sdk_simulation.json",
//                                                              /*windowed=*/false);
//
// A missing file gives the defaults. A file that is not JSON, a member of the wrong kind or an unknown
// member throws std::runtime_error "<file>: <json path>: <reason>", so a broken file stops start-up.
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::sdk {

struct SecondsRange {
  double min = 0.0;
  double max = 0.0;
};

struct ValueRange {
  double min = 0.0;
  double max = 0.0;
};

struct AdsSimulationSettings {
  SecondsRange initLatency{0.1, 0.3};          // "init_latency_s"
  SecondsRange loadLatency{1.0, 4.0};          // "load_latency_s"
  double fillRate = 0.9;                       // "fill_rate"
  double errorRate = 0.02;                     // "error_rate"
  double displayFailureRate = 0.02;            // "display_failure_rate"
  SecondsRange interstitialWatch{5.0, 15.0};   // "interstitial_watch_s"
  double skipAfterSeconds = 5.0;               // "skip_after_s"
  SecondsRange rewardedWatch{15.0, 30.0};      // "rewarded_watch_s"
  double clickProbability = 0.05;              // "click_probability"
  double rewardedEarlyCloseProbability = 0.2;  // "rewarded_early_close_probability"
  ValueRange interstitialRevenue{0.005, 0.03};  // "interstitial_revenue"
  ValueRange rewardedRevenue{0.01, 0.05};       // "rewarded_revenue"
  ValueRange bannerRevenue{0.0002, 0.001};      // "banner_revenue"
  double unknownRevenueShare = 0.1;            // "unknown_revenue_share"
  bool offline = false;                        // "offline"
  // "viewer": "auto" (a script watches) or "player" (the overlay waits for the player); absent, "auto"
  // headless and "player" in a window.
  std::string viewer = "auto";
  bool focusOnShow = false;                    // "focus_on_show"
};

struct SdkSimulationSettings {
  uint64_t seed = 1;  // "seed": the app hands it to SdkEnvironment, which derives every SDK's stream
  AdsSimulationSettings ads;
};

SdkSimulationSettings LoadSdkSimulationSettings(const std::filesystem::path& file, bool windowed);

}  // namespace platform::sdk
