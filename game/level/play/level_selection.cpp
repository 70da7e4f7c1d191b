/*
 * Builds one level's touch logics in dependency order: the miss-click filter and the timed block
 * come first because the selection logic is handed both.
 */
#include "game/level/play/level_selection.h"

#include "game/core/class_extensions.h"
#include "platform/base/exceptions.h"
#include "platform/base/tracked.h"

namespace game {

LevelSelection::LevelSelection(std::shared_ptr<ITouchController> touchLevelController,
                               const MissClickSettings& missClickSettings) {
  // The check has to precede the std::move below, which leaves this parameter empty.
  ClassExtensions::ThrowIfNull(touchLevelController);
  const float blockDuration = missClickSettings.CrossBarDuration;
  _touchMissClickLogic =
      std::make_shared<game::TouchMissClickLogic>(std::make_shared<MissClickSettings>(missClickSettings));
  // The block duration is fixed here, from CrossBarDuration.
  _touchBlockLogic = platform::MakeSharedTracked<game::TouchBlockLogic>(blockDuration);
  _touchSelectionLogic = platform::MakeSharedTracked<game::TouchSelectionLogic>(std::move(touchLevelController),
                                                                                _touchMissClickLogic, _touchBlockLogic);
}

}  // namespace game
