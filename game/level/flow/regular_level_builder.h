#pragma once
// RegularLevelBuilder: builds the regular level of the stored level number: its resource makes the
// presenter, a gameplay is made over it, and the level service takes the finished level.
#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/level/play/level_interfaces.h"
#include "game/level/services/level_regular_service.h"
#include "platform/di/deps.h"

namespace game {

class RegularLevelBuilder final : public ILevelBuilder {
 public:
  using Inject = platform::di::Deps<CreateManager, LevelRegularService>;
  RegularLevelBuilder(std::shared_ptr<CreateManager> createManager,
                      std::shared_ptr<LevelRegularService> levelRegularService);

  platform::async::Task<std::shared_ptr<ILevel>> Build() override;

 private:
  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<LevelRegularService> _levelRegularService;
};

}  // namespace game
