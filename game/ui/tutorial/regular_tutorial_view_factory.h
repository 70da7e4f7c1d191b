#pragma once
// RegularTutorialViewFactory: makes the first-level tutorial's view under the game screen for the
// tutorial presenter, and hands it over behind IRegularTutorialView.
//
//   auto view = factory->Create();   // null when no game screen is up
//   view->StartFirstStep(...);       // forwarded while the view's object lives, skipped after
//   view->Destroy();                 // elements unregistered, object destroyed at once
//
// Lifetime: one per container. The handle watches the view; the game screen's scene owns it.
#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/level/tutorial/i_regular_tutorial_view.h"
#include "game/level/tutorial/tutorial_settings.h"
#include "game/ui/views/view_elements_service.h"
#include "game/ui/views/view_screen_service.h"
#include "platform/di/deps.h"

namespace game {

class RegularTutorialViewFactory final : public IRegularTutorialViewFactory {
 public:
  using Inject = platform::di::Deps<CreateManager, TutorialSettings, ViewScreenService,
                                    platform::di::Optional<ViewElementsService>>;
  // ArgumentNullException naming the missing type; the elements service may be absent.
  RegularTutorialViewFactory(std::shared_ptr<CreateManager> createManager, std::shared_ptr<TutorialSettings> settings,
                             std::shared_ptr<ViewScreenService> viewScreenService,
                             std::shared_ptr<ViewElementsService> viewElementsService = nullptr);

  std::shared_ptr<IRegularTutorialView> Create() override;

 private:
  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<TutorialSettings> _settings;
  std::shared_ptr<ViewScreenService> _viewScreenService;
  std::shared_ptr<ViewElementsService> _viewElementsService;
};

}  // namespace game
