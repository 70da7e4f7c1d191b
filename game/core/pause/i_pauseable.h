#pragma once
// IPauseable: something a covering dialog or a full-screen ad must hold still (the level, its
// countdown and gameplay tick, the hint outline).
namespace game {

class IPauseable {
 public:
  virtual ~IPauseable() = default;
  virtual void Pause(bool pause) = 0;
};

}  // namespace game
