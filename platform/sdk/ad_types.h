#pragma once
// What the ad-mediation SDK hands back with its notifications, and the notification sets of its
// three formats.
//
//   sdk.Rewarded().OnAdHidden.Subscribe([](const std::string& unit, const AdInfo& info) { ... });
//   sdk.Interstitial().OnAdLoadFailed.Subscribe([](const std::string& unit, const AdError& e) {
//     Log::Info("load failed: " + e.ToString());
//   });
//
// Every notification is raised from the main-thread queue, never inside the call that caused it.
#include <string>

#include "platform/base/event.h"

namespace platform::sdk {

enum class BannerPosition { BottomCenter };

struct AdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  std::string placement;
  std::string creativeIdentifier;
  double revenue = -1.0;  // -1: unknown
};

struct AdError {
  int code = 0;
  std::string message;
  // "{code} {message}", e.g. "204 No Fill".
  std::string ToString() const;
  bool operator==(const AdError&) const = default;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// Interstitial and rewarded. A show ends in exactly one of "display failed" or "displayed ... hidden";
// "clicked" (and, rewarded, "reward received") come between "displayed" and "hidden".
struct FullScreenAdEvents {
  Event<const std::string&, const AdInfo&> OnAdLoaded;
  Event<const std::string&, const AdError&> OnAdLoadFailed;
  Event<const std::string&, const AdInfo&> OnAdDisplayed;
  Event<const std::string&, const AdError&> OnAdDisplayFailed;
  Event<const std::string&, const AdInfo&> OnAdClicked;
  Event<const std::string&, const AdInfo&> OnAdHidden;
  Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
};

struct RewardedAdEvents : FullScreenAdEvents {
  Event<const std::string&, const AdReward&, const AdInfo&> OnAdReceivedReward;
};

struct BannerAdEvents {
  Event<const std::string&, const AdInfo&> OnAdLoaded;
  Event<const std::string&, const AdError&> OnAdLoadFailed;
  Event<const std::string&, const AdInfo&> OnAdClicked;
  Event<const std::string&, const AdInfo&> OnAdRevenuePaid;
  Event<const std::string&, const AdInfo&> OnAdExpanded;
  Event<const std::string&, const AdInfo&> OnAdCollapsed;
};

// The errors the simulation answers with.
struct AdErrors {
  static AdError NoNetwork() { return {-1009, "No network"}; }
  static AdError NoFill() { return {204, "No Fill"}; }
  static AdError Internal() { return {-1, "Internal error"}; }
  static AdError NotReady() { return {-23, "Ad not ready"}; }
  static AdError NotInitialized() { return {-5, "SDK not initialized"}; }
  static AdError DisplayFailed() { return {-24, "Display failed"}; }
};

}  // namespace platform::sdk
