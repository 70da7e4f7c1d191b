#pragma once
// LevelRegularService: the regular level's services. For now: which level to play (the stored
// number wrapped over the level list) and the start of a built level's presenter. Wins, losses,
// their counters, saves and dialogs arrive with the game screens.
//
//   const LevelConfigWrapper& next = service->GetRegularLevelConfig();
//   service->Initialize(level);          // the presenter starts when the level starts
#include <memory>

#include "game/core/settings/game_play_settings.h"
#include "game/core/storage/game_fast_data.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class RegularLevel;

class LevelRegularService {
 public:
  using Inject = platform::di::Deps<GamePlaySettings, GameFastData>;
  LevelRegularService(std::shared_ptr<GamePlaySettings> settings, std::shared_ptr<GameFastData> fastData);

  // The stored level number wrapped over the level list: 1..count.
  int32_t GetRegularLevelNumber() const;
  const LevelConfigWrapper& GetRegularLevelConfig() const;

  void Initialize(RegularLevel& level);

 private:
  std::shared_ptr<GamePlaySettings> _settings;
  std::shared_ptr<GameFastData> _fastData;
  platform::ConnectionBag _levelConnections;
};

}  // namespace game
