#pragma once
// ViewDialogService: knows which dialogs are open. Until the dialog containers are built no dialog
// can be open, so every dialog counts as hidden.
#include "game/level/play/gameplay_collaborators.h"

namespace game {

class ViewDialogService final : public IDialogsShowState {
 public:
  bool IsAllHided() const override { return true; }
};

}  // namespace game
