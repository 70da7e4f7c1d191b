#include "tests/support/core_graph.h"

namespace testing_support {

CoreGraph::CoreGraph()
    : content(std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR)),
      localizationSystem(std::make_shared<game::LocalizationSystem>(content)),
      localization(std::make_shared<game::LocalizationService>(localizationSystem)),
      asyncManager(std::make_shared<game::AsyncManager>()),
      sceneManager(std::make_shared<game::SceneManager>(asyncManager)),
      loading(game::InfinityLoading::Create()),
      transitions(std::make_shared<game::TransitionManager>(sceneManager, asyncManager, loading, localization)),
      gameManager(std::make_shared<game::GameManager>()),
      touch(std::make_shared<game::TouchLevelController>()),
      viewBuilder(std::make_shared<game::ViewBuilder>(localization)),
      stateLoader(std::make_shared<game::GameStateLoader>(gameManager, transitions, sceneManager, touch, viewBuilder)) {
  viewBuilder->Initialization(nullptr);
}

}  // namespace testing_support
