#pragma once
// LevelBuilderService: a fresh level builder for every start, made with its collaborators injected.
#include <memory>

#include "game/core/factory/create_manager.h"
#include "platform/di/deps.h"

namespace game {

class LevelBuilderService {
 public:
  using Inject = platform::di::Deps<CreateManager>;
  explicit LevelBuilderService(std::shared_ptr<CreateManager> createManager)
      : _createManager(std::move(createManager)) {}

  template <typename T>
  std::shared_ptr<T> Create() {
    return _createManager->Instantiate<T>();
  }

 private:
  std::shared_ptr<CreateManager> _createManager;
};

}  // namespace game
