#pragma once
// What the regular gameplay asks of services that live elsewhere, each through one small face so
// that the gameplay does not pull in the ad, dialog and level-flow subsystems:
//
//   class GameService : public ICollectLevelItem { void CollectLevelItem() override; ... };
//   class AdSystem : public IAdShowState { bool IsShowing() const override; ... };
//
// Main thread only.
namespace game {

// The interstitial gate after a find that did not complete the level; GameService implements it.
class ICollectLevelItem {
 public:
  virtual ~ICollectLevelItem() = default;
  virtual void CollectLevelItem() = 0;
};

// Whether a full-screen ad covers the game; AdSystem implements it.
class IAdShowState {
 public:
  virtual ~IAdShowState() = default;
  virtual bool IsShowing() const = 0;
};

// Whether every dialog is hidden; the dialog service implements it.
class IDialogsShowState {
 public:
  virtual ~IDialogsShowState() = default;
  virtual bool IsAllHided() const = 0;
};

}  // namespace game
