#include "game/ui/dialogs/level/level_dialog_stand_in.h"

#include "platform/app/log.h"

namespace game {

void LevelDialogStandIn::ShowView(Action callback) {
  // The registry may drop this object in Dispose; the local keeps it alive until Proceed returns.
  auto self = shared_from_this();
  ++_showCount;
  _isEnabled = true;
  platform::Log::Info("[" + _tag + "] Shown (stand-in)");
  if (callback) callback();
  Dispose();
  Proceed();
}

void LevelDialogStandIn::HideView(Action callback) {
  _isEnabled = false;
  if (callback) callback();
}

void LevelDialogStandIn::HideViewAndDispose(Action callback) {
  auto self = shared_from_this();
  _isEnabled = false;
  Dispose();
  if (callback) callback();
}

void LevelDialogStandIn::Dispose() {
  if (_isDisposed) return;
  _isDisposed = true;
  OnDisposed.Raise(*this);
}

}  // namespace game
