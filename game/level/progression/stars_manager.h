#pragma once
// StarsManager: adds the stars the player earns.
//
//   starsManager->IncreaseStars("win", false);           // a regular win; the win handler saves after
//   starsManager->IncreaseStars("add_one_star", true);   // the finish dialog's rewarded star
//
// IncreaseStars raises the saved StarsData count by one (which raises its OnChanged, so
// StarsProgressionService moves on), then saves the document when asked. The reason is for the
// caller's own records and is not used here. A document without a stars record is bad data: logged
// "[StarsManager] ..." and nothing changes.
//
// Lifetime: one per container (StarsManagerInstaller). Main thread only.
#include <memory>
#include <string_view>

#include "game/core/storage/game_play_data_service.h"
#include "platform/di/deps.h"

namespace game {

class StarsManager {
 public:
  using Inject = platform::di::Deps<GamePlayDataService>;
  explicit StarsManager(std::shared_ptr<GamePlayDataService> gamePlayDataService);

  void IncreaseStars(std::string_view reason, bool save);

 private:
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
};

}  // namespace game
