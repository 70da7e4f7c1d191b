#pragma once
// Whether a full-screen ad covers the game; AdSystem implements it. The level's gameplay asks it
// without pulling in the ad subsystem.
namespace game {

class IAdShowState {
 public:
  virtual ~IAdShowState() = default;
  virtual bool IsShowing() const = 0;
};

}  // namespace game
