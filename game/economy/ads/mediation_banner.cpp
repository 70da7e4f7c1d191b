/*
 * Drives a single banner unit through the SDK's create, configure, show, hide and destroy calls.
 * Show works at once when the SDK is ready and otherwise leaves the placement in
 * _pendingPlacement, which OnSdkInitialized later replays through Show. The load, click and size
 * notices only write log lines and change no state here.
 */
#include "game/economy/ads/mediation_banner.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"

namespace game {

namespace {
// The returned handler keeps the bare pointer, so the text must outlive the subscription; the
// string literals passed below do.
template <typename... Args>
std::function<void(Args...)> LogOnly(const char* line) {
  return [line](Args...) { platform::Log::Info(line); };
}
}  // namespace

MediationBanner::MediationBanner(std::shared_ptr<AdSettings> settings, std::shared_ptr<platform::sdk::IMediationSdk> sdk)
    : _adUnit(ClassExtensions::ThrowIfNull(settings)->MediationSettings.Banner), _sdk(ClassExtensions::ThrowIfNull(sdk)) {
  using Info = const platform::sdk::AdInfo&;
  using Error = const platform::sdk::AdError&;
  auto& events = _sdk->Banner();
  _connections.emplace_back(
      events.OnAdLoaded.Subscribe(LogOnly<const std::string&, Info>("[AdSystem] Banner ad loaded and ready to show.")));
  _connections.emplace_back(
      events.OnAdLoadFailed.Subscribe(LogOnly<const std::string&, Error>("[AdSystem] Banner ad failed to load.")));
  _connections.emplace_back(
      events.OnAdClicked.Subscribe(LogOnly<const std::string&, Info>("[AdSystem] Banner ad was clicked.")));
  _connections.emplace_back(
      events.OnAdExpanded.Subscribe(LogOnly<const std::string&, Info>("[AdSystem] Banner ad expanded.")));
  _connections.emplace_back(
      events.OnAdCollapsed.Subscribe(LogOnly<const std::string&, Info>("[AdSystem] Banner ad collapsed.")));
  _connections.emplace_back(_sdk->OnSdkInitialized.Subscribe(platform::BindWeak(this, &MediationBanner::OnSdkInitialized)));
}

void MediationBanner::Show(const std::string& placement) {
  if (!IsReady()) {
    // A second early Show overwrites the first, so only the latest placement is replayed.
    _pendingPlacement = placement;
    return;
  }
  _pendingPlacement.reset();
  platform::Log::Info("[AdSystem] Banner try show ad: " + placement);
  _sdk->CreateBanner(_adUnit.Identifier, platform::sdk::BannerPosition::BottomCenter);
  _sdk->SetBannerExtraParameter(_adUnit.Identifier, kRefreshParameter, platform::ToInvariantString(_adUnit.RefreshTimeout));
  _sdk->ShowBanner(_adUnit.Identifier);
  SetIsShowing(true);
}

void MediationBanner::Hide() {
  _pendingPlacement.reset();
  SetIsShowing(false);
  _sdk->HideBanner(_adUnit.Identifier);
  _sdk->DestroyBanner(_adUnit.Identifier);
}

void MediationBanner::OnSdkInitialized() {
  // Emptied before Show runs, so a repeated notice finds nothing to replay; if the SDK still is
  // not ready, Show stores the placement again.
  if (const auto placement = std::exchange(_pendingPlacement, std::nullopt)) Show(*placement);
}

void MediationBanner::Dispose() { _connections.clear(); }

}  // namespace game
