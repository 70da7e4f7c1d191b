#pragma once
// FailDialogViewModel: stand-in for the regular fail dialog (after a regular level ran out of time; it gives up and goes back to the menu).
// No view yet: showing it logs and presses the button for the player (LevelDialogStandIn).
#include <memory>

#include "game/level/flow/game_service.h"
#include "game/ui/dialogs/level/level_dialog_stand_in.h"
#include "platform/di/deps.h"

namespace game {

class FailDialogViewModel final : public LevelDialogStandIn {
 public:
  using Inject = platform::di::Deps<GameService>;
  // ArgumentNullException naming GameService when it is missing.
  explicit FailDialogViewModel(std::shared_ptr<GameService> gameService);

 protected:
  void Proceed() override;

 private:
  std::shared_ptr<GameService> _gameService;
};

}  // namespace game
