#pragma once
// The menu/level switching services wired by hand over EngineLayers, without the container: the
// scene manager, the loading view, the transition manager, the view builder and the state loader.
#include <memory>

#include "game/core/scenes/async_manager.h"
#include "game/core/scenes/scene_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/states/game_state_loader.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/touch/touch_level_controller.h"
#include "game/ui/l10n/localization_service.h"
#include "game/ui/loading/infinity_loading.h"
#include "game/ui/view_builder.h"
#include "platform/content/content_store.h"
#include "platform/l10n/string_tables.h"
#include "tests/support/engine_layers.h"

namespace testing_support {

struct CoreGraph {
  CoreGraph();

  // Made and initialised as the container would: it subscribes to locale changes in Initialize.
  static std::shared_ptr<game::LocalizationService> MakeLocalizationService(
      std::shared_ptr<game::LocalizationSystem> localizationSystem);

  EngineLayers layers;
  std::shared_ptr<platform::content::ContentStore> content;
  std::shared_ptr<platform::l10n::StringTables> stringTables;
  std::shared_ptr<game::LocalizationSystem> localizationSystem;
  std::shared_ptr<game::LocalizationService> localization;
  std::shared_ptr<game::AsyncManager> asyncManager;
  std::shared_ptr<game::SceneManager> sceneManager;
  std::shared_ptr<game::InfinityLoading> loading;
  std::shared_ptr<game::TransitionManager> transitions;
  std::shared_ptr<game::GameManager> gameManager;
  std::shared_ptr<game::TouchLevelController> touch;
  std::shared_ptr<game::ViewBuilder> viewBuilder;
  std::shared_ptr<game::GameStateLoader> stateLoader;
};

}  // namespace testing_support
