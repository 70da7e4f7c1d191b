#pragma once
// FinishRegularDialogViewModel: stand-in for the regular finish dialog (after a regular win; its continue starts the next regular level).
// No view yet: showing it logs and presses the button for the player (LevelDialogStandIn).
#include <memory>

#include "game/level/flow/game_service.h"
#include "game/ui/dialogs/level/level_dialog_stand_in.h"
#include "platform/di/deps.h"

namespace game {

class FinishRegularDialogViewModel final : public LevelDialogStandIn {
 public:
  using Inject = platform::di::Deps<GameService>;
  // ArgumentNullException naming GameService when it is missing.
  explicit FinishRegularDialogViewModel(std::shared_ptr<GameService> gameService);

 protected:
  void Proceed() override;

 private:
  std::shared_ptr<GameService> _gameService;
};

}  // namespace game
