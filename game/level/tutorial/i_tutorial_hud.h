#pragma once
// What the first-level tutorial needs of the game screen's boosters and countdown: to block the two
// booster buttons (add time, help find), to pulse the add-time booster and the level timer, and the
// add-time button to point at. The HUD side implements it over its booster and timer views.
//
//   hud->BlockBoosters(true);          // steps 1 to 3: the boosters do nothing
//   hud->EnableTimerPulse(true);       // step 3
//   view->StartFourthStep(hud->AddTimeBooster(), ...);
//
// Without a binding the tutorial runs the same, with nothing blocked or pulsing.
namespace platform::scene {
class Transform;
}  // namespace platform::scene

namespace game {

class ITutorialHud {
 public:
  virtual ~ITutorialHud() = default;

  // Both boosters of the regular game screen (BoosterHUD.Block).
  virtual void BlockBoosters(bool block) = 0;
  // The add-time booster (BoosterHUD.EnablePulse).
  virtual void EnableAddTimePulse(bool enable) = 0;
  // The level timer (LevelTimerHUD.EnablePulse).
  virtual void EnableTimerPulse(bool enable) = 0;
  // The add-time booster button; null while the game screen has none.
  virtual platform::scene::Transform* AddTimeBooster() const = 0;
};

}  // namespace game
