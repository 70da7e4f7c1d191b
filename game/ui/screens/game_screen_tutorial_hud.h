#pragma once
// GameScreenTutorialHud: what the first-level tutorial asks of the regular game screen: its two
// booster buttons blocked or pulsing, the countdown pulsing, the add-time button to point at. A call
// while no game screen exists does nothing.
#include <memory>

#include "game/level/tutorial/i_tutorial_hud.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/views/view_screen_service.h"
#include "platform/di/deps.h"

namespace game {

class GameScreenTutorialHud final : public ITutorialHud {
 public:
  using Inject = platform::di::Deps<ViewScreenService>;
  // ArgumentNullException naming ViewScreenService when it is missing.
  explicit GameScreenTutorialHud(std::shared_ptr<ViewScreenService> screenService);

  void BlockBoosters(bool block) override;
  void EnableAddTimePulse(bool enable) override;
  void EnableTimerPulse(bool enable) override;
  platform::scene::Transform* AddTimeBooster() const override;

 private:
  ContentRegular* Content() const;

  std::shared_ptr<ViewScreenService> _screenService;
};

}  // namespace game
