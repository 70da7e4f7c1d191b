#pragma once
// The game's own scene loader: it starts the load of a scene by build index on a routine of the
// AsyncManager and exposes the progress of the latest load for the loading screen.
#include <memory>

#include "game/core/scenes/async_manager.h"
#include "game/core/scenes/i_progress_handler.h"
#include "platform/async/task.h"
#include "platform/di/container.h"
#include "platform/scene/scene.h"

namespace game {

class BuildProgressHandler;

class SceneManager {
 public:
  static constexpr const char* kGameSceneName = "Game";
  static constexpr int kGameSceneBuildIndex = 1;

  using Inject = platform::di::Deps<AsyncManager>;
  explicit SceneManager(std::shared_ptr<AsyncManager> asyncManager);

  platform::scene::Scene& GetActiveScene() const;

  // ProgressHandler refers to the new load when this returns.
  void LoadSceneFromBuild(int buildIndex, bool allow);

  std::shared_ptr<IProgressHandler> ProgressHandler() const { return _progressHandler; }

 private:
  static platform::async::Task<void> LoadRoutine(std::shared_ptr<BuildProgressHandler> handler, int buildIndex,
                                                 platform::async::CancellationToken token);

  std::shared_ptr<AsyncManager> _asyncManager;
  std::shared_ptr<IProgressHandler> _progressHandler;
};

class SceneManagerExtensions {
 public:
  // True once the scene that holds the menu and the levels is active.
  static bool IsMenu(const SceneManager& sceneManager);
};

}  // namespace game
