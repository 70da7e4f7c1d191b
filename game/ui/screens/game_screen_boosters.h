#pragma once
// GameScreenBoosters: the booster buttons of one game screen and what their presses do.
//
//   _boosters.Bind(content->AddTimeBooster(), content->HelpFindBooster());
//   _boosters.FrameStep();                 // every frame: an empty button looks free while an ad can top it up
//   auto c = _boosters.OnAddTimePressed... (the screen spends through the services)
//
// A press with stock spends it (the screen's spend callback); with an empty stock it opens the
// free-booster dialog with the button's placement. Every collaborator may be missing (a screen in a
// test): its part is skipped. Main thread only; the subscriptions end with the screen's view.
#include <functional>
#include <memory>

#include "game/economy/ads/placements.h"
#include "game/economy/boosters/booster_records.h"
#include "game/level/boosters/add_time_booster_service.h"
#include "game/level/boosters/help_find_booster_service.h"
#include "game/ui/dialogs/booster/booster_service.h"
#include "game/ui/hud/booster_hud.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace game {

class GameScreenBoosters {
 public:
  GameScreenBoosters(std::shared_ptr<BoosterService> boosterService, std::shared_ptr<AddTimeBoosterService> addTime,
                     std::shared_ptr<HelpFindBoosterService> helpFind)
      : _boosterService(std::move(boosterService)), _addTime(std::move(addTime)), _helpFind(std::move(helpFind)) {}

  // `spendAddTime` and `spendHelpFind` run for a press with stock.
  void Bind(AddTimeBoosterHUD* addTimeButton, HelpFindBoosterHUD* helpFindButton, std::function<void()> spendAddTime,
            std::function<void()> spendHelpFind);
  void Unbind();
  void FrameStep();

  const std::shared_ptr<AddTimeBoosterService>& AddTime() const { return _addTime; }
  const std::shared_ptr<HelpFindBoosterService>& HelpFind() const { return _helpFind; }

 private:
  void Press(BoosterHUD* button, const char* placement, const std::function<void()>& spend);

  std::shared_ptr<BoosterService> _boosterService;
  std::shared_ptr<AddTimeBoosterService> _addTime;
  std::shared_ptr<HelpFindBoosterService> _helpFind;
  platform::Ref<AddTimeBoosterHUD> _addTimeButton;
  platform::Ref<HelpFindBoosterHUD> _helpFindButton;
  platform::ScopedConnection _addTimeClicked;
  platform::ScopedConnection _helpFindClicked;
};

}  // namespace game
