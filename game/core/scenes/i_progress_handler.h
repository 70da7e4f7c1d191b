#pragma once

namespace game {

// Progress of the work behind the loading screen. IsDone may advance the work (the simulated
// handler does), so it is not const.
class IProgressHandler {
 public:
  virtual ~IProgressHandler() = default;
  virtual bool IsDone() = 0;
  virtual float GetProgress() = 0;  // 0..1
};

}  // namespace game
