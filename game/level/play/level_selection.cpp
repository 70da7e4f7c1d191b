#include "game/level/play/level_selection.h"

#include "game/core/class_extensions.h"

namespace game {

LevelSelection::LevelSelection(std::shared_ptr<ITouchController> touchLevelController,
                               const MissClickSettings& missClickSettings) {
  ClassExtensions::ThrowIfNull(touchLevelController);
  const float blockDuration = missClickSettings.CrossBarDuration;
  _touchMissClickLogic =
      std::make_shared<game::TouchMissClickLogic>(std::make_shared<MissClickSettings>(missClickSettings));
  _touchBlockLogic = std::make_shared<game::TouchBlockLogic>(blockDuration);
  _touchSelectionLogic = std::make_shared<game::TouchSelectionLogic>(std::move(touchLevelController),
                                                                     _touchMissClickLogic, _touchBlockLogic);
}

}  // namespace game
