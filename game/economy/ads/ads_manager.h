#pragma once
// AdsManager: the menu banner. On the first menu load of the process it shows the banner with placement
// "bootstrap" unless no-ads is owned; later menu loads change nothing.
//
//   adsManager->AwardNoAds();   // the no-ads grant: the banner goes and "is_no_ads" is stored
//
// Dispose drops the menu-loaded subscription.
#include <memory>

#include "game/core/states/game_state_loader.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/economy/ads/placements.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class AdsManager final : public platform::di::IDisposable, public platform::Trackable {
 public:
  static constexpr const char* PLACEMENT_BOOTSTRAP = Placements::PLACEMENT_BOOTSTRAP;

  using Inject = platform::di::Deps<AdSystem, GameStateLoader, GamePlayDataService>;
  AdsManager(std::shared_ptr<AdSystem> adSystem, std::shared_ptr<GameStateLoader> gameStateLoader,
             std::shared_ptr<GamePlayDataService> gamePlayDataService);

  void EnableAds(bool enabled);
  void AwardNoAds();
  void Dispose() override;

 private:
  void OnMenuLoaded();

  std::shared_ptr<AdSystem> _adSystem;
  std::shared_ptr<GameStateLoader> _gameStateLoader;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  platform::ScopedConnection _menuLoaded;
  bool _isMenuOnceLoaded = false;
};

}  // namespace game
