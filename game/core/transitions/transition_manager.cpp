/*
 * Runs one loading-screen transition at a time, either a scene load or simulated progress. A start
 * wraps its work in a Transition, puts it in _currentTransition and hands it to a routine.
 * ShowAndRunWork does the shared part: fade in, invoke the work, feed its progress to the view,
 * wait until it may finish. The routine then frees the slot and, on success, starts the fade-out.
 */
#include "game/core/transitions/transition_manager.h"

#include "game/core/class_extensions.h"
#include "game/core/scenes/build_progress_handler.h"
#include "game/core/scenes/scene_no_loaded_exception.h"
#include "platform/app/log.h"
#include "platform/async/frame.h"
#include "platform/async/wait_until.h"
#include "platform/base/format.h"

namespace game {

namespace {
constexpr float kProgressDone = 100.0f;

void Call(const TransitionManager::Action& action) {
  if (action) action();
}
}  // namespace

TransitionManager::TransitionManager(std::shared_ptr<SceneManager> sceneManager,
                                     std::shared_ptr<AsyncManager> asyncManager,
                                     std::shared_ptr<ILoadingView> loadingView)
    : _sceneManager(ClassExtensions::ThrowIfNull(sceneManager)),
      _asyncManager(ClassExtensions::ThrowIfNull(asyncManager)),
      _loadingView(ClassExtensions::ThrowIfNull(loadingView)) {
  _loadingView->Enable(false);
}

// A refused start is logged and its task ends normally: none of its callbacks run and the caller
// gets no exception.
bool TransitionManager::RefuseIfRunning(const char* what) {
  if (!_currentTransition) return false;
  platform::Log::Error(platform::Format(
      "[TransitionManager] Cannot start the {0} transition: another transition is still running.", what));
  return true;
}

platform::async::Task<void> TransitionManager::StartInfinityLoadingToSceneAsync(int buildIndex, Action onShown,
                                                                                Action onHidden, Action callback) {
  if (RefuseIfRunning("scene")) co_return;
  // The factory runs later, inside Invoke once the fade-in has ended, so it holds the scene
  // manager itself and not this.
  auto sceneManager = _sceneManager;
  auto transition = std::make_shared<Transition>(
      [sceneManager, buildIndex]() -> std::shared_ptr<IProgressHandler> {
        sceneManager->LoadSceneFromBuild(buildIndex, true);
        // A load the engine refused has no operation, and such a handler reads as done: the
        // transition must stop here instead of revealing a scene that never came.
        auto handler = std::dynamic_pointer_cast<BuildProgressHandler>(sceneManager->ProgressHandler());
        if (handler && !handler->asyncOperation) {
          throw SceneNoLoadedException(platform::Format("[{0}] Can not load scene {1}!", "SceneManager", buildIndex));
        }
        return sceneManager->ProgressHandler();
      },
      true);
  // Filled before the routine's first wait, so a start requested during the fade-in is already
  // refused.
  _currentTransition = transition;
  co_await SceneRoutine(transition, std::move(onShown), std::move(onHidden), std::move(callback));
}

platform::async::Task<void> TransitionManager::StartInfinityLoadingFictAsync(bool allow, Action onShown,
                                                                             Action onHidden, Action callback) {
  if (RefuseIfRunning("simulated")) co_return;
  auto fict = std::make_shared<FictProgressHandler>();
  _fictProgress = fict;
  auto transition = std::make_shared<Transition>([fict] { return fict; }, allow);
  _currentTransition = transition;
  const bool finished = co_await FictRoutine(transition, std::move(onShown), std::move(onHidden));
  // After a cancel the manager may be gone, so no member may be touched on this path.
  if (!finished) co_return;
  _fictProgress.reset();
  Call(callback);
}

void TransitionManager::Release(const std::shared_ptr<Transition>& transition) {
  // Clears the slot only if it still holds this transition; a late release of an older one leaves
  // its successor in place.
  if (_currentTransition == transition) _currentTransition.reset();
}

void TransitionManager::Allow() {
  // Matters for a simulated run started with allow false; scene transitions are created allowed.
  // Without a running transition the call is lost, not remembered for the next one.
  if (_currentTransition) _currentTransition->Allow();
}

platform::async::Task<void> TransitionManager::ShowAndRunWork(std::shared_ptr<Transition> transition, Action onShown) {
  const auto token = _asyncManager->Token();
  // Reset before the fade-in, since a finished run leaves the view at 100.
  _loadingView->SetProgress(0.0f);
  _loadingView->Show(nullptr);
  auto view = _loadingView;
  auto fadeEnded = [view] { return !view->IsInProcess(); };
  co_await platform::async::WaitUntil(fadeEnded, token);
  Call(onShown);
  transition->Invoke();
  auto progress = transition->Progress();
  // Work that is done as soon as it is invoked skips the loop, and the view goes from 0 straight
  // to 100.
  while (!progress->IsDone()) {
    _loadingView->SetProgress(progress->GetProgress());
    co_await platform::async::NextFrame(token);
  }
  _loadingView->SetProgress(kProgressDone);
  // The work is done by now, so this raises onProgressCompleted and then holds until Allow, with
  // the view standing at 100.
  co_await transition->WaitUntilDoneAsync(token);
}

platform::async::Task<void> TransitionManager::SceneRoutine(std::shared_ptr<Transition> transition, Action onShown,
                                                            Action onHidden, Action callback) {
  // The quit token cancels while the container is torn down, when this manager may be gone already.
  const std::weak_ptr<TransitionManager> weak = weak_from_this();
  try {
    co_await ShowAndRunWork(transition, onShown);
  } catch (const platform::OperationCanceledException&) {
    if (auto self = weak.lock()) self->Release(transition);
    co_return;
  } catch (const std::exception& e) {
    platform::Log::Error(platform::Format("[TransitionManager] Scene transition failed: {0}", e.what()));
    Release(transition);
    co_return;
  }
  // Released before the callbacks, which may start the next transition.
  Release(transition);
  // Runs before the fade-out starts; in a simulated run the callback comes after Hide has been
  // called.
  Call(callback);
  _loadingView->Hide(std::move(onHidden));
}

platform::async::Task<bool> TransitionManager::FictRoutine(std::shared_ptr<Transition> transition, Action onShown,
                                                           Action onHidden) {
  const std::weak_ptr<TransitionManager> weak = weak_from_this();
  try {
    co_await ShowAndRunWork(transition, onShown);
  } catch (const platform::OperationCanceledException&) {
    if (auto self = weak.lock()) self->Release(transition);
    co_return false;
  } catch (const std::exception& e) {
    platform::Log::Error(platform::Format("[TransitionManager] Simulated transition failed: {0}", e.what()));
    Release(transition);
    co_return false;
  }
  // Freed before Hide, so that onHidden can start the next transition without being refused.
  Release(transition);
  _loadingView->Hide(std::move(onHidden));
  co_return true;
}

}  // namespace game
