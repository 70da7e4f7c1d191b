#pragma once
// IAdBreakDialog: the short notice before an interstitial. The ui's dialog opener implements it
// (the dialog itself is a ui view model above the economy).
//
//   dialog->Show(onShown);      // opens the notice; onShown once it has finished showing
//   dialog->HideAndDispose();   // closes it; nothing when none is open
#include <functional>

namespace game {

class IAdBreakDialog {
 public:
  virtual ~IAdBreakDialog() = default;
  virtual void Show(std::function<void()> onShown) = 0;
  virtual void HideAndDispose() = 0;
};

}  // namespace game
