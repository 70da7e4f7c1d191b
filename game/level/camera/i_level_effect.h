#pragma once
// ILevelEffect: an effect that runs with a level (the HUD fade while dragging, for one): started
// when the level starts, stopped at the win animation, disposed with the level's screens. The
// registrator (level_effect_registrator.h) calls them in this order.
namespace game {

class ILevelEffect {
 public:
  virtual ~ILevelEffect() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual void Dispose() = 0;
};

}  // namespace game
