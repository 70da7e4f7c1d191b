#pragma once
// IRateUsDialogOpener: opens the rate-us dialog when the rate-us rule says it is due; onHided runs
// once the dialog has closed by either of its buttons.
#include <functional>

namespace game {

class IRateUsDialogOpener {
 public:
  virtual ~IRateUsDialogOpener() = default;
  virtual void ShowRateUsDialog(std::function<void()> onHided) = 0;
};

}  // namespace game
