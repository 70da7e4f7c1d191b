#pragma once
// LevelDialogStandIn: the base of the four level dialogs' stand-ins until their real views exist. It
// is a view model without a view: EnableView only remembers the flag, ShowView logs, runs the show
// callback, closes itself (as HideViewAndDispose would) and then takes the move that keeps the game
// going (Proceed), so a headless run plays level after level.
//
//   auto finish = viewModelService->GetOrCreateIfNotExist<FinishRegularDialogViewModel>();
//   finish->EnableView(false);        // nothing shown yet
//   finish->ShowView(nullptr);        // "[FinishRegularDialogViewModel] Shown (stand-in)", then continue
//
// Lifetime: built and owned by ViewModelService; Dispose raises OnDisposed once, which drops it from
// the registry. Proceed may dispose the level that opened the dialog, so ShowView touches nothing of
// this object after it. Main thread only.
#include <string>

#include "game/ui/vm/i_view_model.h"

namespace game {

class LevelDialogStandIn : public IViewModel {
 public:
  IUIView* View() const override { return nullptr; }
  void EnableView(bool trigger) override { _isEnabled = trigger; }
  void ShowView(Action callback) override;
  void HideView(Action callback) override;
  void HideViewAndDispose(Action callback) override;
  void Initialize() override {}
  void Dispose() override;

  bool IsEnabled() const { return _isEnabled; }
  bool IsDisposed() const { return _isDisposed; }
  int ShowCount() const { return _showCount; }

 protected:
  explicit LevelDialogStandIn(std::string tag) : _tag(std::move(tag)) {}
  // The button the stand-in presses for the player.
  virtual void Proceed() = 0;
  const std::string& Tag() const { return _tag; }

 private:
  std::string _tag;
  bool _isEnabled = false;
  bool _isDisposed = false;
  int _showCount = 0;
};

}  // namespace game
