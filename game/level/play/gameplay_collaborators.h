#pragma once
// What the regular gameplay asks of services that live elsewhere, each through one small face so
// that the gameplay does not pull in the dialog and level-flow subsystems. The ad state it asks,
// IAdShowState, lives with the ads (game/economy/ads/i_ad_show_state.h).
//
//   class GameService : public ICollectLevelItem { void CollectLevelItem() override; ... };
//   class ViewDialogService : public IDialogsShowState { bool IsAllHided() const override; ... };
//
// Main thread only.
namespace game {

// The interstitial gate after a find that did not complete the level; GameService implements it.
class ICollectLevelItem {
 public:
  virtual ~ICollectLevelItem() = default;
  virtual void CollectLevelItem() = 0;
};

// Whether every dialog is hidden; the dialog service implements it.
class IDialogsShowState {
 public:
  virtual ~IDialogsShowState() = default;
  virtual bool IsAllHided() const = 0;
};

}  // namespace game
