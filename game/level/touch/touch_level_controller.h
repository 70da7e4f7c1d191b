#pragma once
// The shared controller of level touch input; on only while a level is on screen.
namespace game {

class TouchLevelController {
 public:
  void Enable(bool enabled) { _enabled = enabled; }
  bool IsEnabled() const { return _enabled; }

 private:
  bool _enabled = false;
};

}  // namespace game
