/*
 * Builds the service graph in the constructor's initialiser list, each service taking the shared
 * pointers made before it, then does two setup steps in the body. Members are initialised in the
 * order the header declares them, whatever the order written here, so a service must be declared
 * after those it takes. The localization service comes from a factory because it needs a call
 * after construction.
 */
#include "tests/support/core_graph.h"

#include <utility>

namespace testing_support {

std::shared_ptr<game::LocalizationService> CoreGraph::MakeLocalizationService(
    std::shared_ptr<game::LocalizationSystem> localizationSystem) {
  // Initialised before it is returned, so the view builder and the loading texts receive a service
  // that is already set up.
  auto service = std::make_shared<game::LocalizationService>(std::move(localizationSystem));
  service->Initialize();
  return service;
}

CoreGraph::CoreGraph()
    : content(std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR)),
      // English whatever the machine's language, so tests read the same texts everywhere.
      stringTables(platform::l10n::StringTables::Load(*content, {"en"})),
      localizationSystem(std::make_shared<game::LocalizationSystem>(stringTables)),
      localization(MakeLocalizationService(localizationSystem)),
      asyncManager(std::make_shared<game::AsyncManager>()),
      sceneManager(std::make_shared<game::SceneManager>(asyncManager)),
      loading(game::InfinityLoading::Create()),
      transitions(std::make_shared<game::TransitionManager>(sceneManager, asyncManager, loading)),
      gameManager(std::make_shared<game::GameManager>()),
      touch(std::make_shared<game::TouchLevelController>()),
      viewBuilder(std::make_shared<game::ViewBuilder>(localization)),
      stateLoader(std::make_shared<game::GameStateLoader>(gameManager, transitions, sceneManager, touch, viewBuilder)) {
  // As the loading view's installer does.
  for (auto* text : loading->TranslatableTexts()) localization->AddObserver(*text);
  viewBuilder->Initialization(nullptr);
}

}  // namespace testing_support
