#pragma once
// FinishStuffDialogViewModel: stand-in for the hidden-stuff finish dialog (after a hidden-stuff win; its exit goes back to the menu).
// No view yet: showing it logs and presses the button for the player (LevelDialogStandIn).
#include <memory>

#include "game/level/flow/game_service.h"
#include "game/ui/dialogs/level/level_dialog_stand_in.h"
#include "platform/di/deps.h"

namespace game {

class FinishStuffDialogViewModel final : public LevelDialogStandIn {
 public:
  using Inject = platform::di::Deps<GameService>;
  // ArgumentNullException naming GameService when it is missing.
  explicit FinishStuffDialogViewModel(std::shared_ptr<GameService> gameService);

 protected:
  void Proceed() override;

 private:
  std::shared_ptr<GameService> _gameService;
};

}  // namespace game
