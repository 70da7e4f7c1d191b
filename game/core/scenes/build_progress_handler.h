#pragma once
#include <memory>

#include "game/core/scenes/i_progress_handler.h"
#include "platform/scene/async_operation.h"

namespace game {

// Progress of one scene load. Without an operation it reports done with progress 0.
class BuildProgressHandler final : public IProgressHandler {
 public:
  std::shared_ptr<platform::scene::AsyncOperation> asyncOperation;

  bool IsDone() override { return !asyncOperation || asyncOperation->IsDone(); }
  float GetProgress() override { return asyncOperation ? asyncOperation->Progress() : 0.0f; }
};

}  // namespace game
