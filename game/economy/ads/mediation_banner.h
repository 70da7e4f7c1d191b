#pragma once
// MediationBanner: the menu banner over the mediation SDK, at the bottom centre, refreshed every
// RefreshTimeout seconds by the SDK.
//
//   banner->Show("bootstrap");   // SDK not ready yet: shown once it reports ready
//   banner->Hide();              // IsShowing false, then the SDK hides and destroys it
//
// A show asked for before the SDK is ready waits for the SDK's "initialised" notice (a Hide before
// then cancels it), so a slow SDK start does not cost the banner for the whole run. Dispose drops the
// SDK subscriptions.
#include <memory>
#include <optional>
#include <string>

#include "game/economy/ads/ad_placements.h"
#include "game/economy/ads/ad_settings.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"
#include "platform/sdk/i_mediation_sdk.h"

namespace game {

class MediationBanner final : public AdBanner, public platform::di::IDisposable, public platform::Trackable {
 public:
  static constexpr const char* kRefreshParameter = "ad_refresh_seconds";

  using Inject = platform::di::Deps<AdSettings, platform::sdk::IMediationSdk>;
  MediationBanner(std::shared_ptr<AdSettings> settings, std::shared_ptr<platform::sdk::IMediationSdk> sdk);

  bool IsReady() const override { return _sdk->IsInitialized(); }
  void Show(const std::string& placement) override;
  void Hide() override;
  bool IsShowPending() const { return _pendingPlacement.has_value(); }
  void Dispose() override;

 private:
  void OnSdkInitialized();

  AdBannerUnit _adUnit;
  std::shared_ptr<platform::sdk::IMediationSdk> _sdk;
  std::optional<std::string> _pendingPlacement;
  std::vector<platform::ScopedConnection> _connections;
};

}  // namespace game
