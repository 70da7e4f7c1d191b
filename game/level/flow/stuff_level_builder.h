#pragma once
// StuffLevelBuilder: builds the hidden-stuff level that the index source names: its resource makes
// the presenter (synchronously: the picture's template needs no loading), a gameplay is made over
// it, and the hidden-stuff level service takes the finished level.
//
//   auto builder = levelBuilderService->Create<StuffLevelBuilder>();
//   std::shared_ptr<ILevel> level = co_await builder->Build();
//
// HasLevelToBuild lets the level manager refuse a start before the loading curtain rises when the
// index source has no level (-1). Should the answer change before the build, the resource refuses
// too: Build then fails with that error, as it does for a bad picture; whatever was made is destroyed
// first. Main thread only.
#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/level/play/level_interfaces.h"
#include "game/level/services/level_stuff_service.h"
#include "game/level/stuff/i_stuff_level_index_source.h"
#include "platform/di/deps.h"

namespace game {

class StuffLevelBuilder final : public ILevelBuilder {
 public:
  using Inject = platform::di::Deps<CreateManager, LevelStuffService, IStuffLevelIndexSource>;
  // ArgumentNullException naming the missing type.
  StuffLevelBuilder(std::shared_ptr<CreateManager> createManager, std::shared_ptr<LevelStuffService> levelStuffService,
                    std::shared_ptr<IStuffLevelIndexSource> stuffLevelIndexSource);

  bool HasLevelToBuild() const;
  platform::async::Task<std::shared_ptr<ILevel>> Build() override;

 private:
  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<LevelStuffService> _levelStuffService;
  std::shared_ptr<IStuffLevelIndexSource> _stuffLevelIndexSource;
};

}  // namespace game
