#pragma once
// Reacts to the game going to the background: the first run ends with the first focus loss.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "platform/base/event.h"
#include "platform/di/container.h"

namespace game {

class ApplicationManager final : public platform::di::IInitializable, public platform::di::IDisposable {
 public:
  using Inject = platform::di::Deps<GamePlayDataService>;
  explicit ApplicationManager(std::shared_ptr<GamePlayDataService> gamePlayDataService);

  void Initialize() override;
  void Dispose() override;

 private:
  void OnFocusChanged(bool hasFocus);

  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  platform::ScopedConnection _focusSubscription;
};

}  // namespace game
