#pragma once
// The three abstract ad placements the rest of the game talks to; MediationBanner,
// MediationInterstitial and MediationRewarded are the only code that calls the SDK.
//
//   adSystem->Rewarded()->Show("add_time", [weak](bool rewarded) { ... });   // answered at most once
//   adSystem->Banner()->Show("bootstrap");
//
// IsShowing's setter raises OnShowingChanged on every set, also when the value does not change.
#include <functional>
#include <string>

#include "platform/base/event.h"

namespace game {

class IAdPlacement {
 public:
  virtual ~IAdPlacement() = default;
  virtual bool IsShowing() const { return _isShowing; }
  virtual void Show(const std::string& placement) = 0;
  virtual bool IsReady() const = 0;

  platform::Event<> OnShowingChanged;

 protected:
  void SetIsShowing(bool value) {
    _isShowing = value;
    OnShowingChanged.Raise();
  }

 private:
  bool _isShowing = false;
};

class AdBanner : public IAdPlacement {
 public:
  virtual void Hide() = 0;
};

// Interstitial and rewarded: a show with a callback of bool, answered at most once per show.
class AdFullScreen : public IAdPlacement {
 public:
  using Callback = std::function<void(bool)>;

  void Show(const std::string& placement) override { Show(placement, nullptr); }
  virtual void Show(const std::string& placement, Callback callback) = 0;
  virtual void Load() = 0;

  platform::Event<> OnLoadedAndReadyToShow;
};

// The callback's argument: the ad was shown to its end.
class AdInterstitial : public AdFullScreen {};
// The callback's argument: the reward was granted.
class AdRewarded : public AdFullScreen {};

}  // namespace game
