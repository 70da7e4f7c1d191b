/*
 * Scans the registered dialogs for one that is showing and carries ISafeDialog.
 */
#include "game/ui/views/view_dialog_service.h"

namespace game {

bool ViewDialogService::IsSafeDialogShowing() const {
  for (IUIView* view : Registers()) {
    if (view && view->IsShowing() && dynamic_cast<ISafeDialog*>(view)) return true;
  }
  return false;
}

}  // namespace game
