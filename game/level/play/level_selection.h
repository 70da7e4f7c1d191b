#pragma once
// LevelSelection: the three touch logics of one level, made together over the shared touch
// controller: the miss-click filter, the timed touch block and the selection logic that uses both.
//
//   auto selection = std::make_shared<LevelSelection>(touchLevelController, *missClickSettings);
//   auto c = selection->TouchSelectionLogic().OnItemSelected.Subscribe(...);
//   selection->EnableSelection(false);        // the tutorial: taps on items do nothing for a while
//   selection->Dispose();                     // unsubscribes from the controller, ends a block
//
// Lifetime: from the level build to the presenter's dispose step. Main thread only.
#include <memory>

#include "game/level/touch/i_touch_controller.h"
#include "game/level/touch/miss_click_settings.h"
#include "game/level/touch/touch_block_logic.h"
#include "game/level/touch/touch_miss_click_logic.h"
#include "game/level/touch/touch_selection_logic.h"

namespace game {

class LevelSelection {
 public:
  // The settings are copied: they are fixed numbers for the level's life. ArgumentNullException
  // "touchLevelController".
  LevelSelection(std::shared_ptr<ITouchController> touchLevelController, const MissClickSettings& missClickSettings);

  game::TouchMissClickLogic& TouchMissClickLogic() const { return *_touchMissClickLogic; }
  game::TouchBlockLogic& TouchBlockLogic() const { return *_touchBlockLogic; }
  game::TouchSelectionLogic& TouchSelectionLogic() const { return *_touchSelectionLogic; }

  void EnableSelection(bool enabled) { _touchSelectionLogic->SetIsCanSelect(enabled); }
  void EnableSelectionBlock(bool enabled) { _touchSelectionLogic->SetIsCanBlock(enabled); }
  void Dispose() { _touchSelectionLogic->Dispose(); }

 private:
  std::shared_ptr<game::TouchMissClickLogic> _touchMissClickLogic;
  std::shared_ptr<game::TouchBlockLogic> _touchBlockLogic;
  std::shared_ptr<game::TouchSelectionLogic> _touchSelectionLogic;
};

}  // namespace game
