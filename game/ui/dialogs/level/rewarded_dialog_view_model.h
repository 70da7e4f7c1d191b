#pragma once
// RewardedDialogViewModel<T>: the base of the level dialogs that offer a rewarded ad (the regular
// finish dialog's extra star, the fail dialog's extra time, the hidden-stuff fail dialog's lives). It
// holds the placement, hears when an ad becomes ready, and runs the rewarded flow behind one lock.
//
//   class FailStuffDialogViewModel final : public RewardedDialogViewModel<FailStuffDialog> {
//     void AdButtonClickedHandler() {
//       if (!IsRewardLocked() && RewardedPlacement().IsReady()) ShowRewarded(kRewardPlacement);
//     }
//     void OnRewardGranted() override { _levelStuffService->RestoreLives(); }
//     void OnRewardedReady() override { ... the ad button follows IsReady() ... }
//   };
//
// The flow: ShowRewarded shows the ad unless the dialog is locked. A granted reward locks the dialog
// before anything acts on it: the view's buttons go off (T::Interactable(false)), then
// OnRewardGranted runs, then the dialog hides and disposes. While it hides, further taps show no
// second ad and a late "ad ready" is not passed on. A show without the reward leaves the dialog as
// it was, so the player may try again or leave, and its ad button follows what the placement says
// now (the ad may be used up); a reward that arrives after the dialog was disposed is dropped.
//
// Lifetime: the placement's ready event is heard from Initialize to Dispose. Without a placement
// the dialog falls back to UnavailableRewardedPlacement (never ready, never rewards).
#include <memory>
#include <string>

#include "game/ui/dialogs/level/rewarded_placement.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/base/event.h"

namespace game {

template <typename T>
class RewardedDialogViewModel : public ViewModelDialog<T> {
 public:
  void Initialize() override {
    std::weak_ptr<IViewModel> weak = this->weak_from_this();
    _adReady = _rewardedPlacement->OnLoadedAndReadyToShow.Subscribe([weak] {
      auto self = std::static_pointer_cast<RewardedDialogViewModel>(weak.lock());
      if (self && !self->_rewardLocked) self->OnRewardedReady();
    });
  }

  void Dispose() override {
    if (_isDisposed) return;
    _isDisposed = true;
    _adReady.Disconnect();
    ViewModelDialog<T>::Dispose();
  }

  bool IsDisposed() const { return _isDisposed; }

 protected:
  RewardedDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService,
                          std::shared_ptr<IRewardedPlacement> rewardedPlacement)
      : ViewModelDialog<T>(std::move(viewDialogService)),
        _rewardedPlacement(rewardedPlacement ? std::move(rewardedPlacement)
                                             : std::make_shared<UnavailableRewardedPlacement>()) {}

  IRewardedPlacement& RewardedPlacement() const { return *_rewardedPlacement; }
  // True from the moment a reward was granted: the dialog is on its way out.
  bool IsRewardLocked() const { return _rewardLocked; }

  void ShowRewarded(const std::string& placement) {
    if (_rewardLocked) return;
    std::weak_ptr<IViewModel> weak = this->weak_from_this();
    _rewardedPlacement->Show(placement, [weak](bool rewarded) {
      auto self = std::static_pointer_cast<RewardedDialogViewModel>(weak.lock());
      if (!self || self->_isDisposed) return;
      if (rewarded) {
        self->GrantReward();
      } else if (!self->_rewardLocked) {
        self->OnRewardedReady();
      }
    });
  }

  // Acts on the granted reward; the dialog is locked already and hides and disposes afterwards.
  virtual void OnRewardGranted() = 0;
  // An ad became ready, or a show ended without the reward, while the dialog is not locked: the ad
  // button follows RewardedPlacement().IsReady().
  virtual void OnRewardedReady() = 0;

 private:
  void GrantReward() {
    // Locked before acting: a second tap during the hide must not grant the reward twice.
    if (_isDisposed || _rewardLocked) return;
    _rewardLocked = true;
    if (T* view = this->ModelView()) view->Interactable(false);
    OnRewardGranted();
    this->HideViewAndDispose(nullptr);
  }

  std::shared_ptr<IRewardedPlacement> _rewardedPlacement;
  bool _isDisposed = false;
  bool _rewardLocked = false;
  platform::ScopedConnection _adReady;
};

}  // namespace game
