#include "game/ui/dialogs/level/finish_stuff_dialog_view_model.h"

#include "game/core/class_extensions.h"

namespace game {

FinishStuffDialogViewModel::FinishStuffDialogViewModel(std::shared_ptr<GameService> gameService)
    : LevelDialogStandIn("FinishStuffDialogViewModel"), _gameService(ClassExtensions::ThrowIfNull(gameService)) {}

void FinishStuffDialogViewModel::Proceed() { _gameService->LeaveLevel(false); }

}  // namespace game
