/*
 * Starts scene loads through the world and watches each one on a routine of the AsyncManager. The
 * progress handler is shared between the routine and the loading screen, so both see the same
 * operation.
 */
#include "game/core/scenes/scene_manager.h"

#include "game/core/class_extensions.h"
#include "game/core/scenes/build_progress_handler.h"
#include "game/core/scenes/scene_no_loaded_exception.h"
#include "platform/async/frame.h"
#include "platform/async/wait_until.h"
#include "platform/base/format.h"
#include "platform/scene/world.h"

namespace game {

SceneManager::SceneManager(std::shared_ptr<AsyncManager> asyncManager)
    : _asyncManager(ClassExtensions::ThrowIfNull(asyncManager)) {}

platform::scene::Scene& SceneManager::GetActiveScene() const {
  return platform::scene::World::Current().ActiveScene();
}

void SceneManager::LoadSceneFromBuild(int buildIndex, bool allow) {
  auto handler = std::make_shared<BuildProgressHandler>();
  _progressHandler = handler;
  handler->asyncOperation = platform::scene::World::Current().LoadSceneAsync(buildIndex);
  if (handler->asyncOperation) handler->asyncOperation->SetAllowSceneActivation(allow);
  // The routine holds its own handler, so a later load that replaces _progressHandler does not
  // disturb this one.
  _asyncManager->StartRoutine([handler, buildIndex](platform::async::CancellationToken token) {
    return LoadRoutine(handler, buildIndex, token);
  });
}

// Static with parameters by value: the coroutine keeps what it needs across frames without
// depending on the SceneManager's lifetime.
platform::async::Task<void> SceneManager::LoadRoutine(std::shared_ptr<BuildProgressHandler> handler, int buildIndex,
                                                      platform::async::CancellationToken token) {
  auto operation = handler->asyncOperation;
  if (operation) {
    auto loaded = [operation] { return operation->IsDone(); };
    co_await platform::async::WaitUntil(loaded, token);
  }
  // Reached at once when the world returned no operation. The exception ends the routine, and the
  // AsyncManager logs it; the caller of LoadSceneFromBuild does not receive it.
  if (!operation || !operation->IsDone()) {
    throw SceneNoLoadedException(platform::Format("[{0}] Can not load scene {1}!", "SceneManager", buildIndex));
  }
}

bool SceneManagerExtensions::IsMenu(const SceneManager& sceneManager) {
  return sceneManager.GetActiveScene().Name() == SceneManager::kGameSceneName;
}

}  // namespace game
