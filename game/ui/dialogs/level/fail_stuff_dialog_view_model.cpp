#include "game/ui/dialogs/level/fail_stuff_dialog_view_model.h"

#include "game/core/class_extensions.h"

namespace game {

FailStuffDialogViewModel::FailStuffDialogViewModel(std::shared_ptr<GameService> gameService)
    : LevelDialogStandIn("FailStuffDialogViewModel"), _gameService(ClassExtensions::ThrowIfNull(gameService)) {}

void FailStuffDialogViewModel::Proceed() { _gameService->LeaveLevel(false); }

}  // namespace game
