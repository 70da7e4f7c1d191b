#pragma once
// AdShowSession: the full-screen ad the simulated mediation SDK has on screen, as its overlay draws it
// and the viewer (a script headless, the player in a window) acts on it.
//
//   if (const AdShowSession* show = sdk.CurrentShow(); show && show->IsDisplayed()) {
//     DrawCountdown(show->RemainingSeconds(now));
//     if (show->CanClose(now)) DrawCloseButton();
//   }
//
// Times are real seconds (platform::app::Time::RealtimeSinceStartup), so a time scale of 0 does not
// stop an ad.
#include <algorithm>
#include <string>

#include "platform/sdk/ad_script.h"

namespace platform::sdk {

struct AdShowSession {
  AdFormat format = AdFormat::Interstitial;
  std::string unit;
  double watchSeconds = 0.0;      // the countdown
  double skipAfterSeconds = 0.0;  // the close button appears after this
  double displayedAt = -1.0;      // -1 until "displayed"
  bool clicked = false;
  bool rewarded = false;
  bool closeRequested = false;

  bool IsDisplayed() const { return displayedAt >= 0.0; }
  bool IsRewardedFormat() const { return format == AdFormat::Rewarded; }
  double Elapsed(double now) const { return IsDisplayed() ? now - displayedAt : 0.0; }
  double RemainingSeconds(double now) const { return std::max(0.0, watchSeconds - Elapsed(now)); }
  bool CanClose(double now) const { return IsDisplayed() && Elapsed(now) >= std::min(skipAfterSeconds, watchSeconds); }
  // "Simulated interstitial" or "Simulated rewarded".
  std::string Title() const { return std::string("Simulated ") + AdFormatName(format); }
};

}  // namespace platform::sdk
