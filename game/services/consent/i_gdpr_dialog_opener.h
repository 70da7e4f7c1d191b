#pragma once
#include <functional>

namespace game {

// Opens the privacy dialog for the GDPR layer; the ui makes and owns the dialog.
class IGDPRDialogOpener {
 public:
  virtual ~IGDPRDialogOpener() = default;
  // Shows the dialog, made on first use, and runs onAccepted once when the player accepts. A second
  // call while it is open replaces onAccepted. False when the dialog cannot be made: the ui root does
  // not exist yet.
  virtual bool Open(std::function<void()> onAccepted) = 0;
  // Hides the dialog and disposes it once hidden; the next Open makes a new one.
  virtual void Close() = 0;
};

}  // namespace game
