#pragma once
// FailStuffDialogViewModel: stand-in for the hidden-stuff fail dialog (after the in-level lives ran out; it leaves the level).
// No view yet: showing it logs and presses the button for the player (LevelDialogStandIn).
#include <memory>

#include "game/level/flow/game_service.h"
#include "game/ui/dialogs/level/level_dialog_stand_in.h"
#include "platform/di/deps.h"

namespace game {

class FailStuffDialogViewModel final : public LevelDialogStandIn {
 public:
  using Inject = platform::di::Deps<GameService>;
  // ArgumentNullException naming GameService when it is missing.
  explicit FailStuffDialogViewModel(std::shared_ptr<GameService> gameService);

 protected:
  void Proceed() override;

 private:
  std::shared_ptr<GameService> _gameService;
};

}  // namespace game
