#include "game/ui/dialogs/level/finish_regular_dialog_view_model.h"

#include "game/core/class_extensions.h"

namespace game {

FinishRegularDialogViewModel::FinishRegularDialogViewModel(std::shared_ptr<GameService> gameService)
    : LevelDialogStandIn("FinishRegularDialogViewModel"), _gameService(ClassExtensions::ThrowIfNull(gameService)) {}

void FinishRegularDialogViewModel::Proceed() { _gameService->ContinueRegularLevel(); }

}  // namespace game
