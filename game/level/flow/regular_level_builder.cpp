/*
 * Builds a regular level in three steps: the resource makes the presenter, the gameplay is tied to
 * it, and the level regular service is given the finished pair. Nothing is kept between calls, so
 * the same builder can build again for a restart.
 */
#include "game/level/flow/regular_level_builder.h"

#include "game/core/class_extensions.h"
#include "game/level/resources/regular_level_resource.h"
#include "game/level/flow/regular_level.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/regular_level_gameplay.h"

namespace game {

RegularLevelBuilder::RegularLevelBuilder(std::shared_ptr<CreateManager> createManager,
                                         std::shared_ptr<LevelRegularService> levelRegularService)
    : _createManager(std::move(createManager)), _levelRegularService(std::move(levelRegularService)) {
  ClassExtensions::ThrowIfNull(_createManager);
  ClassExtensions::ThrowIfNull(_levelRegularService);
}

platform::async::Task<std::shared_ptr<ILevel>> RegularLevelBuilder::Build() {
  auto resource = _createManager->Instantiate<RegularLevelResource>();
  // This wait stands outside the try: if it throws, there is no presenter here to dispose yet, and
  // the error goes straight to whoever awaits the build.
  std::shared_ptr<LevelRegularPresenter> presenter = co_await resource->CreateAsync();
  std::shared_ptr<RegularLevel> level;
  try {
    auto gameplay = _createManager->Instantiate<RegularLevelGameplay>();
    gameplay->Initialize(presenter);
    level = std::make_shared<RegularLevel>(presenter, gameplay);
    _levelRegularService->Initialize(level);
  } catch (...) {
    // The picture is already in the scene: a failed build must not leave it there.
    presenter->Dispose();
    throw;
  }
  co_return level;
}

}  // namespace game
