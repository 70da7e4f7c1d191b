#pragma once
// The level's touch input as the state switch sees it: on in a level, off in the menu. The level
// provides it.
namespace game {

class ILevelInput {
 public:
  virtual ~ILevelInput() = default;

  virtual void Enable(bool enabled) = 0;
};

}  // namespace game
