#pragma once
// RegularLevelResource: turns the stored level number into a ready presenter. It loads the picture
// by its two content keys (background, then items), assembles the level's scene objects under one
// container (background, items, blank cover, shine, the two gradient canvases), applies the colour
// scheme the stored counters select and makes model, view model, camera, selection and countdown.
// The shape takes the banner strip of the UI's dynamic canvas (LevelResource).
//
//   auto resource = createManager->Instantiate<RegularLevelResource>();   // one per build
//   std::shared_ptr<LevelRegularPresenter> presenter = co_await resource->CreateAsync();
//
// A failed load or a bad key fails CreateAsync with that error after destroying whatever it had
// made, so nothing of a half-built level stays in the scene.
#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/core/factory/resources_manager.h"
#include "game/level/data/game_play_settings.h"
#include "game/level/data/level_regular_config.h"
#include "game/level/data/level_regular_type_factory.h"
#include "game/level/gradients/gradient_scheme.h"
#include "game/level/items/level_environments.h"
#include "game/level/resources/level_resource.h"
#include "game/level/services/level_regular_service.h"
#include "game/level/touch/miss_click_settings.h"
#include "game/level/touch/touch_level_controller.h"
#include "platform/async/task.h"
#include "platform/base/rect.h"
#include "platform/base/vector.h"
#include "platform/di/deps.h"

namespace game {

class LevelRegularPresenter;
class LevelRegularViewModel;
class LevelShape;

// The container template of both level kinds (content/templates/level/regular_container.json).
struct RegularContainerTemplate {
  std::shared_ptr<const platform::scene::SceneTemplate> Template;
};

class RegularLevelResource : public LevelResource {
 public:
  using Inject = platform::di::Deps<CreateManager, LevelRegularTypeFactory, GamePlaySettings, GameFastData,
                                    LevelRegularService, TouchLevelController, MissClickSettings,
                                    RegularContainerTemplate, ResourcesManager, GradientScheme, IDynamicBottomSource>;

  RegularLevelResource(std::shared_ptr<CreateManager> createManager,
                       std::shared_ptr<LevelRegularTypeFactory> levelRegularTypeFactory,
                       std::shared_ptr<GamePlaySettings> gamePlaySettings, std::shared_ptr<GameFastData> gameFastData,
                       std::shared_ptr<LevelRegularService> levelRegularService,
                       std::shared_ptr<TouchLevelController> touchLevelController,
                       std::shared_ptr<MissClickSettings> missClickSettings,
                       std::shared_ptr<RegularContainerTemplate> regularContainer,
                       std::shared_ptr<ResourcesManager> resourcesManager,
                       std::shared_ptr<GradientScheme> gradientScheme,
                       std::shared_ptr<IDynamicBottomSource> dynamicBottomSource);

  platform::async::Task<std::shared_ptr<LevelRegularPresenter>> CreateAsync();
  platform::async::Task<std::shared_ptr<LevelRegularViewModel>> CreateViewModel(
      std::shared_ptr<const LevelRegularConfig> config);
  platform::async::Task<std::shared_ptr<LevelRegularEnvironment>> CreateEnvironment(
      std::shared_ptr<const LevelRegularConfig> config);
  // (-w/2, -h/2, w, h) of the loaded background.
  platform::Rect GetImageRect() const;

 private:
  void ApplyColourScheme(const LevelRegularEnvironment& environment);
  void AddItemHighlights(const LevelRegularEnvironment& environment);

  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<LevelRegularTypeFactory> _levelRegularTypeFactory;
  std::shared_ptr<GamePlaySettings> _gamePlaySettings;
  std::shared_ptr<GameFastData> _gameFastData;
  std::shared_ptr<LevelRegularService> _levelRegularService;
  std::shared_ptr<TouchLevelController> _touchLevelController;
  std::shared_ptr<MissClickSettings> _missClickSettings;
  std::shared_ptr<RegularContainerTemplate> _regularContainer;
  std::shared_ptr<ResourcesManager> _resourcesManager;
  std::shared_ptr<GradientScheme> _gradientScheme;
  platform::Vector3 _imageSize;
};

}  // namespace game
