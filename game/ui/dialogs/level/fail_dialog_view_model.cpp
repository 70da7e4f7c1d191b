#include "game/ui/dialogs/level/fail_dialog_view_model.h"

#include "game/core/class_extensions.h"

namespace game {

FailDialogViewModel::FailDialogViewModel(std::shared_ptr<GameService> gameService)
    : LevelDialogStandIn("FailDialogViewModel"), _gameService(ClassExtensions::ThrowIfNull(gameService)) {}

void FailDialogViewModel::Proceed() { _gameService->LeaveLevel(false); }

}  // namespace game
