#pragma once
// MediationSdk: the simulated ad-mediation SDK (the contract is i_mediation_sdk.h).
//
//   MediationSdk sdk(settings.ads, environment.RandomStream("ads"));
//   sdk.Script().Rewarded({"load:ok", "show:watch"});   // per-test outcomes (ad_script.h)
//   sdk.InitializeSdk();                                // OnSdkInitialized after "init_latency_s"
//   sdk.LoadRewardedAd("rewarded");                     // loaded or failed after "load_latency_s"
//
// Every timer runs in real time from the injectable clock, so a time scale of 0 holds no ad; every
// answer goes through the main-thread queue. Per unit, a full-screen format runs Idle -> Loading ->
// Ready -> Showing -> Idle:
// - Load in Idle: offline -> failed {-1009 "No network"}; no fill (1 - "fill_rate") -> {204 "No Fill"};
//   "error_rate" -> {-1 "Internal error"}; else loaded from "SimNetwork". Load in any other state is a
//   no-op. Before InitializeSdk has completed: failed {-5 "SDK not initialized"} after a short delay.
// - Show when not Ready, or while another full-screen ad shows: display failed {-23 "Ad not ready"}.
//   Show when Ready: Showing at once (not ready any more); after 0.1-0.3 s display failed
//   ("display_failure_rate") or displayed and revenue paid; then the viewer watches: headless ("viewer"
//   "auto") a script watches for the drawn time, maybe clicks ("click_probability"), and a rewarded ad is
//   closed early ("rewarded_early_close_probability") or rewarded at its end; in a window ("player") the
//   overlay's clicks and close button decide. Then "hidden".
// - Banners: CreateBanner loads; a shown banner refreshes every "ad_refresh_seconds" (its extra
//   parameter), each refresh a loaded plus a small revenue, or a failure. HideBanner stops refresh and
//   drawing; DestroyBanner forgets the unit.
//
// The call log records every call (the key as "<hidden>"); with verbose logging on each call is also
// logged, the key still hidden. LoadsBeforeConsent counts loads made before SetHasUserConsent(true).
//
// Lifetime: destroying the SDK, or the quit token, cancels every timer; nothing touches a destroyed SDK.
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/ref.h"
#include "platform/sdk/ad_script.h"
#include "platform/sdk/ad_show_session.h"
#include "platform/sdk/i_mediation_sdk.h"
#include "platform/sdk/sdk_call_log.h"
#include "platform/sdk/sdk_simulation_settings.h"

namespace platform::sdk {

class MediationSdk final : public IMediationSdk, public platform::Trackable {
 public:
  static constexpr const char* kNetworkName = "SimNetwork";
  static constexpr const char* kRefreshParameter = "ad_refresh_seconds";
  static constexpr double kNotInitializedDelaySeconds = 0.1;
  static constexpr double kBannerCollapseSeconds = 0.5;

  enum class UnitState { Idle, Loading, Ready, Showing };

  MediationSdk(AdsSimulationSettings settings, std::mt19937_64 random);
  ~MediationSdk() override;

  void SetSdkKey(const std::string& key) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return _initialized; }
  void SetVerboseLogging(bool enabled) override;
  void SetIsAgeRestrictedUser(bool restricted) override;
  void SetCreativeDebuggerEnabled(bool enabled) override;
  void SetHasUserConsent(bool hasConsent) override;

  void CreateBanner(const std::string& unit, BannerPosition position) override;
  void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;
  void DestroyBanner(const std::string& unit) override;

  void LoadInterstitial(const std::string& unit) override { Load(AdFormat::Interstitial, unit); }
  bool IsInterstitialReady(const std::string& unit) const override { return IsReady(AdFormat::Interstitial, unit); }
  void ShowInterstitial(const std::string& unit) override { Show(AdFormat::Interstitial, unit); }
  void LoadRewardedAd(const std::string& unit) override { Load(AdFormat::Rewarded, unit); }
  bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(AdFormat::Rewarded, unit); }
  void ShowRewardedAd(const std::string& unit) override { Show(AdFormat::Rewarded, unit); }

  // What the overlay draws and the player does (platform/host/ad_overlay.h).
  const AdShowSession* CurrentShow() const { return _show.get(); }
  bool IsPlayerViewer() const { return _settings.viewer == "player"; }
  void ClickShow();   // the ad's body; once displayed, "clicked" (once per show)
  void CloseShow();   // the close button; ignored until it shows
  // Banners shown and loaded, in unit order.
  std::vector<std::string> VisibleBanners() const;
  void ClickBanner(const std::string& unit);  // "clicked", "expanded", then "collapsed" a moment later

  AdScript& Script() { return _script; }
  UnitState StateOf(AdFormat format, const std::string& unit) const;
  bool HasSdkKey() const { return !_sdkKey.empty(); }
  bool HasUserConsent() const { return _hasUserConsent; }
  int LoadsBeforeConsent() const { return _loadsBeforeConsent; }
  bool AnyLoadBeforeConsent() const { return _loadsBeforeConsent > 0; }
  const AdsSimulationSettings& Settings() const { return _settings; }
  const SdkCallLog& CallLog() const { return _calls; }

 private:
  struct FullScreenUnit {
    UnitState state = UnitState::Idle;
    AdInfo info;
  };
  struct BannerUnit {
    bool shown = false;
    bool loaded = false;
    AdInfo info;
    std::map<std::string, std::string> extras;
    uint64_t created = 0;     // the generation at CreateBanner: answers to an older creation are dropped
    uint64_t generation = 0;  // a new value stops the refresh loop of the old one
  };
  using Key = std::pair<AdFormat, std::string>;

  // Static coroutines holding a weak handle: a destroyed SDK is never touched after a wait.
  static platform::async::Task<void> InitializeAfter(Ref<MediationSdk> self, double seconds,
                                                     platform::async::CancellationToken token);
  // No outcome: the load ran before initialisation and fails as "SDK not initialized".
  static platform::async::Task<void> LoadAfter(Ref<MediationSdk> self, AdFormat format, std::string unit,
                                               double seconds, std::optional<LoadOutcome> outcome,
                                               platform::async::CancellationToken token);
  static platform::async::Task<void> LoadAfterBanner(Ref<MediationSdk> self, std::string unit, uint64_t created,
                                                     double seconds, std::optional<LoadOutcome> outcome,
                                                     platform::async::CancellationToken token);
  static platform::async::Task<void> RunShow(Ref<MediationSdk> self, std::shared_ptr<AdShowSession> show,
                                             std::optional<ShowOutcome> outcome,
                                             platform::async::CancellationToken token);
  static platform::async::Task<void> WaitForCloseOr(std::shared_ptr<AdShowSession> show, double at,
                                                    platform::async::CancellationToken token);
  static platform::async::Task<void> RefreshBanner(Ref<MediationSdk> self, std::string unit, uint64_t generation,
                                                   platform::async::CancellationToken token);
  static platform::async::Task<void> CollapseBannerAfter(Ref<MediationSdk> self, std::string unit, AdInfo info,
                                                         platform::async::CancellationToken token);

  void Record(std::string name, std::string arguments = {});
  platform::async::CancellationToken Lifetime();
  void CompleteInitialization();
  double Draw(const SecondsRange& range);
  bool Chance(double probability);
  AdInfo NewAdInfo(const std::string& unit, AdFormat format);
  double DrawRevenue(AdFormat format);
  LoadOutcome DrawLoadOutcome(AdFormat format);
  FullScreenAdEvents& EventsOf(AdFormat format);

  void Load(AdFormat format, const std::string& unit);
  bool IsReady(AdFormat format, const std::string& unit) const;
  void Show(AdFormat format, const std::string& unit);
  void CompleteLoad(AdFormat format, const std::string& unit, std::optional<LoadOutcome> outcome);
  void PostDisplayFailed(std::shared_ptr<AdShowSession> show);
  void PostDisplayed(std::shared_ptr<AdShowSession> show, AdInfo info);
  void PostReward(std::shared_ptr<AdShowSession> show, AdInfo info);
  void PostHidden(std::shared_ptr<AdShowSession> show, AdInfo info);
  void EndShow(std::shared_ptr<AdShowSession> show, const AdInfo& info);
  void LoadBanner(const std::string& unit, uint64_t created, bool refresh);
  void CompleteBannerLoad(const std::string& unit, uint64_t created, std::optional<LoadOutcome> outcome);
  void SetFocusForShow(bool focused);

  AdsSimulationSettings _settings;
  std::mt19937_64 _random;
  std::string _sdkKey;
  SdkCallLog _calls;
  AdScript _script;
  std::optional<platform::async::CancellationTokenSource> _lifetime;
  std::map<Key, FullScreenUnit> _units;
  std::map<std::string, BannerUnit> _banners;
  std::shared_ptr<AdShowSession> _show;
  uint64_t _nextCreative = 1;
  uint64_t _nextBannerGeneration = 1;
  int _loadsBeforeConsent = 0;
  bool _consentGiven = false;
  bool _verbose = false;
  bool _initializing = false;
  bool _initialized = false;
  bool _hasUserConsent = false;
};

}  // namespace platform::sdk
