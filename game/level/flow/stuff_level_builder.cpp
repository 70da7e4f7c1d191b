/*
 * Builds a hidden-stuff level in one pass: the resource makes the presenter, the gameplay is
 * initialized with it, and the service receives the pair once it is complete. A failure after the
 * presenter exists disposes it and passes the error on.
 */
#include "game/level/flow/stuff_level_builder.h"

#include "game/core/class_extensions.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/play/stuff_level_gameplay.h"
#include "game/level/resources/stuff_level_resource.h"
#include "platform/base/exceptions.h"

namespace game {

StuffLevelBuilder::StuffLevelBuilder(std::shared_ptr<CreateManager> createManager,
                                     std::shared_ptr<LevelStuffService> levelStuffService,
                                     std::shared_ptr<IStuffLevelIndexSource> stuffLevelIndexSource)
    : _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _levelStuffService(ClassExtensions::ThrowIfNull(levelStuffService)),
      _stuffLevelIndexSource(ClassExtensions::ThrowIfNull(stuffLevelIndexSource)) {}

// Asks the index source on each call and keeps no answer.
bool StuffLevelBuilder::HasLevelToBuild() const {
  return _stuffLevelIndexSource->GetCurrentLevelIndex() != IStuffLevelIndexSource::kNoLevel;
}

platform::async::Task<std::shared_ptr<ILevel>> StuffLevelBuilder::Build() {
  auto resource = _createManager->Instantiate<StuffLevelResource>();
  // The cast gives null both for no presenter and for one of another type, so one check covers
  // both.
  auto presenter = std::dynamic_pointer_cast<LevelStuffPresenter>(resource->Create());
  if (!presenter) throw platform::InvalidOperationException("[StuffLevelBuilder] The resource made no LevelStuffPresenter.");
  // Declared outside the try block so that it outlives it and can be returned.
  std::shared_ptr<StuffLevel> level;
  try {
    auto gameplay = _createManager->Instantiate<StuffLevelGameplay>();
    gameplay->Initialize(presenter);
    level = std::make_shared<StuffLevel>(presenter, gameplay);
    _levelStuffService->Initialize(level);
  } catch (...) {
    // The picture is already in the scene: a failed build must not leave it there.
    presenter->Dispose();
    throw;
  }
  co_return level;
}

}  // namespace game
