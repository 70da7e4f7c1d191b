#pragma once
// StuffLevelResource: turns the hidden-stuff level to play into a ready presenter, synchronously.
// The flat index comes from the index source; the picture is the catalogue's template at that index
// (SearchStuffSettings::allLevels), placed under the level container in front of a camera-space
// background gradient; model, view model, camera and selection are made over it.
//
//   auto resource = createManager->Instantiate<StuffLevelResource>();     // one per build
//   std::shared_ptr<ILevelPresenter> presenter = resource->Create();       // a LevelStuffPresenter
//
// Failure: an index of -1 (nothing to play) or outside the catalogue is logged
// ("[StuffLevelResource] ...") and Create throws InvalidOperationException; a bad picture template
// throws its loader's error. Either way nothing of the half-built level stays in the scene.
#include <memory>
#include <string>

#include "game/core/factory/create_manager.h"
#include "game/level/data/game_play_settings.h"
#include "game/level/gradients/gradient_scheme.h"
#include "game/level/items/level_environments.h"
#include "game/level/resources/level_resource.h"
#include "game/level/resources/regular_level_resource.h"
#include "game/level/stuff/i_stuff_level_index_source.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "game/level/touch/miss_click_settings.h"
#include "game/level/touch/touch_level_controller.h"
#include "platform/di/deps.h"

namespace game {

class ILevelPresenter;
class LevelStuffPresenter;

class StuffLevelResource : public LevelResource {
 public:
  using Inject = platform::di::Deps<CreateManager, RegularContainerTemplate, GamePlaySettings, SearchStuffSettings,
                                    TouchLevelController, MissClickSettings, IStuffLevelIndexSource, GradientScheme,
                                    IDynamicBottomSource>;

  // ArgumentNullException naming the parameter ("createManager", "container", "gamePlaySettings",
  // "searchStuffSettings", "touchLevelController", "missClickSettings", "stuffLevelIndexSource",
  // "gradientScheme"), or the missing IDynamicBottomSource.
  StuffLevelResource(std::shared_ptr<CreateManager> createManager, std::shared_ptr<RegularContainerTemplate> container,
                     std::shared_ptr<GamePlaySettings> gamePlaySettings,
                     std::shared_ptr<SearchStuffSettings> searchStuffSettings,
                     std::shared_ptr<TouchLevelController> touchLevelController,
                     std::shared_ptr<MissClickSettings> missClickSettings,
                     std::shared_ptr<IStuffLevelIndexSource> stuffLevelIndexSource,
                     std::shared_ptr<GradientScheme> gradientScheme,
                     std::shared_ptr<IDynamicBottomSource> dynamicBottomSource);

  std::shared_ptr<ILevelPresenter> Create();
  // The level's scene objects for the picture template under `pictureKey`.
  std::shared_ptr<LevelStuffEnvironment> CreateEnvironment(const std::string& pictureKey);

 private:
  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<RegularContainerTemplate> _container;
  std::shared_ptr<GamePlaySettings> _gamePlaySettings;
  std::shared_ptr<SearchStuffSettings> _searchStuffSettings;
  std::shared_ptr<TouchLevelController> _touchLevelController;
  std::shared_ptr<MissClickSettings> _missClickSettings;
  std::shared_ptr<IStuffLevelIndexSource> _stuffLevelIndexSource;
  std::shared_ptr<GradientScheme> _gradientScheme;
};

}  // namespace game
