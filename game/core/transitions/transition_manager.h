#pragma once
// Runs one loading-screen transition at a time: fade the loading view in, start the work behind it,
// feed its progress to the view every frame, wait until it is done and allowed, fade out.
//
// Callback order: onShown; then, when done and allowed, the callback and the start of the fade-out
// (scene transition: callback first; simulated transition: fade-out first); onHidden when the fade-out
// ends. Every callback may be empty.
//
// A transition started while another runs is refused with an error line: both routines read the
// current transition, so a second one would corrupt the first. A transition whose work or onShown
// throws is logged and ends there, the loading view left as it was; like a cancelled one, it no
// longer holds the manager, so the next transition may start.
#include <functional>
#include <memory>

#include "game/core/scenes/async_manager.h"
#include "game/core/scenes/fict_progress_handler.h"
#include "game/core/scenes/scene_manager.h"
#include "game/core/transitions/i_loading_view.h"
#include "game/core/transitions/transition.h"
#include "platform/async/task.h"
#include "platform/di/container.h"

namespace game {

class TransitionManager : public std::enable_shared_from_this<TransitionManager> {
 public:
  using Action = std::function<void()>;
  using Inject = platform::di::Deps<SceneManager, AsyncManager, ILoadingView>;

  // Switches the loading view off.
  TransitionManager(std::shared_ptr<SceneManager> sceneManager, std::shared_ptr<AsyncManager> asyncManager,
                    std::shared_ptr<ILoadingView> loadingView);

  platform::async::Task<void> StartInfinityLoadingToSceneAsync(int buildIndex, Action onShown, Action onHidden,
                                                               Action callback);
  platform::async::Task<void> StartInfinityLoadingFictAsync(bool allow, Action onShown, Action onHidden,
                                                            Action callback);

  // Lets the running transition finish; without one it does nothing (nothing is remembered).
  void Allow();

  // While true, a transition started now is refused.
  bool IsRunning() const { return _currentTransition != nullptr; }
  const std::shared_ptr<Transition>& CurrentTransition() const { return _currentTransition; }

 private:
  bool RefuseIfRunning(const char* what);
  // Lets the next transition start, unless `transition` is no longer the current one.
  void Release(const std::shared_ptr<Transition>& transition);
  platform::async::Task<void> SceneRoutine(std::shared_ptr<Transition> transition, Action onShown, Action onHidden,
                                           Action callback);
  platform::async::Task<bool> FictRoutine(std::shared_ptr<Transition> transition, Action onShown, Action onHidden);
  platform::async::Task<void> ShowAndRunWork(std::shared_ptr<Transition> transition, Action onShown);

  std::shared_ptr<SceneManager> _sceneManager;
  std::shared_ptr<AsyncManager> _asyncManager;
  std::shared_ptr<ILoadingView> _loadingView;
  std::shared_ptr<Transition> _currentTransition;
  std::shared_ptr<FictProgressHandler> _fictProgress;
};

}  // namespace game
