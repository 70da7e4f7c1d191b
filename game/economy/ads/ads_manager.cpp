/*
 * Ties the banner to the first menu load and to the no-ads flag in the stored game data. The
 * constructor only subscribes; the flag is read when the menu loads.
 */
#include "game/economy/ads/ads_manager.h"

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"

namespace game {

AdsManager::AdsManager(std::shared_ptr<AdSystem> adSystem, std::shared_ptr<GameStateLoader> gameStateLoader,
                       std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : _adSystem(ClassExtensions::ThrowIfNull(adSystem)),
      _gameStateLoader(ClassExtensions::ThrowIfNull(gameStateLoader)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)) {
  _menuLoaded = _gameStateLoader->OnMenuLoaded.Subscribe(platform::BindWeak(this, &AdsManager::OnMenuLoaded));
}

void AdsManager::OnMenuLoaded() {
  // Later loads stop here, so they cannot undo an EnableAds call made in between.
  if (_isMenuOnceLoaded) return;
  _isMenuOnceLoaded = true;
  EnableAds(!_gamePlayDataService->GameFastData()->IsNoAds());
}

void AdsManager::EnableAds(bool enabled) {
  if (enabled) {
    _adSystem->Banner()->Show(PLACEMENT_BOOTSTRAP);
  } else {
    _adSystem->Banner()->Hide();
  }
}

void AdsManager::AwardNoAds() {
  // Hiding acts on the banner at once, while the stored flag makes the first menu load of a later
  // run hide it too.
  EnableAds(false);
  _gamePlayDataService->GameFastData()->SetIsNoAds(true);
}

void AdsManager::Dispose() { _menuLoaded.Disconnect(); }

}  // namespace game
