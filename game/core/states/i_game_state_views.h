#pragma once
// The user interface as the state switch sees it: the menu's views or a level's, switched while the
// loading screen covers the picture. The user interface provides it.
namespace game {

class IGameStateViews {
 public:
  virtual ~IGameStateViews() = default;

  virtual void SetStateToMenu() = 0;
  virtual void SetStateToGame() = 0;
};

}  // namespace game
