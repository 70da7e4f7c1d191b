#pragma once
// The animated views every screen, tab, dialog, widget and effect is made of.
//
//   class LivesDialog final : public UIViewQuart, public IViewDialog { ... };   // on a template root
//   dialog.Show([weak] { ... });        // alpha 0 -> 1 and Window scale 0 -> 1
//   co_await dialog.HideAsync();        // ends when the hide ends or another animation stops it
//
// | view        | show                                             | hide                                   |
// | UIViewFade  | alpha 0 -> 1 in 0.2 s                            | alpha -> 0 in 0.16 s                   |
// | UIViewPopup | Window 0 -> 1 in 0.35 s OutBounce, alpha in 0.2 s| Window 1 -> 0 and alpha in 0.25 s InBounce |
// | UIViewQuart | Window and alpha in 0.33 s OutQuart              | alpha 0.16 s, Window 0.33 s OutQuart   |
//
// Rules:
// - Each view owns at most one sequence. Enable, Show and Hide first stop the running one: its
//   tweens jump to their end values and its end step does not run (so an interrupted hide never
//   hides the view nor runs its callback). A pending ShowAsync/HideAsync completes at that stop, so
//   nothing waits for ever.
// - Show end step: callback, then IsInProcess false (OnProcessCompleted once). Hide end step: alpha 0,
//   taps and interaction off, IsShowing false, callback, then IsInProcess false.
// - Enable(b) animates nothing and leaves IsInProcess as it is.
//
// Two ways to exist:
// - As a component on a template root (the usual way): the canvas group and the Window are what
//   SetCanvasGroup/SetWindow gave before Awake (a view type's template fields), else the root's
//   CanvasGroup (added when missing) and the first descendant named "Window" (else the root
//   itself). Dispose destroys the root object.
// - Held by shared_ptr over a node tree made in code (UIViewFade(root)): the loading view and the
//   privacy dialog. Component hooks do not run for such a view; Dispose still destroys the root.
//
// Lifetime: the sequence targets the view, so it dies silently with it. A callback may dispose the
// view that runs it; the end step goes on over memory that lives to the end of the frame (or, for a
// view held by shared_ptr, over a reference the end step holds).
#include <memory>
#include <vector>

#include "game/ui/kit/i_ui_view.h"
#include "game/ui/kit/view.h"
#include "game/ui/kit/view_elements.h"
#include "platform/async/task.h"
#include "platform/async/task_completion_source.h"
#include "platform/base/ref.h"
#include "platform/gui/canvas_group.h"
#include "platform/scene/game_object.h"
#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"

namespace game {

class UIView : public View, public virtual IUIView, public std::enable_shared_from_this<UIView> {
 public:
  UIView() = default;
  // A view held outside the scene over `root`, a node tree made in code.
  explicit UIView(platform::scene::GameObject& root);
  ~UIView() override;

  bool IsShowing() const override { return _isShowing; }
  bool IsInProcess() const override { return _isInProcess; }

  // Awaitable Show/Hide; the base has none (NotSupportedException).
  virtual platform::async::Task<void> ShowAsync();
  virtual platform::async::Task<void> HideAsync();

  // OnDisposed(this), then the view's object is destroyed at once (DestroyManager).
  void Dispose() override;

  // The view's object: its own node as a component, or the root it was made over.
  platform::scene::GameObject* Root() const;
  game::ViewElements& ViewElements() { return _viewElements; }
  const game::ViewElements& ViewElements() const { return _viewElements; }

 protected:
  void Awake() override;
  void OnDestroy() override;

  // Every write raises OnShowingChanged.
  void SetIsShowing(bool showing);
  // Only true -> false raises (OnProcessCompleted).
  void SetIsInProcess(bool inProcess);

  // Stops the running sequence: end values, no end step. The awaitable it carried is handed back,
  // to be completed once the caller has finished changing the view (see FinishStopped).
  [[nodiscard]] std::vector<platform::async::TaskCompletionSource<void>> StopSequence();
  static void FinishStopped(std::vector<platform::async::TaskCompletionSource<void>> stopped);
  // Takes `sequence` as the running one, targeted at the view; `endStep` runs at its end.
  void Play(const std::shared_ptr<platform::tween::Sequence>& sequence, std::function<void()> endStep);
  // A step that only takes time: it stands in for the animation of a missing part, so the end
  // step still comes when it would.
  static std::shared_ptr<platform::tween::Tween> Idle(float seconds);
  // The awaitable of the sequence being played; empty when nothing runs.
  platform::async::Task<void> AwaitRunning();
  bool IsDetached() const { return _detached; }

 private:
  void CompletePending();

  platform::Ref<platform::scene::GameObject> _root;
  bool _detached = false;
  bool _disposed = false;
  bool _isShowing = false;
  bool _isInProcess = false;
  game::ViewElements _viewElements;
  std::shared_ptr<platform::tween::Sequence> _sequence;
  std::vector<platform::async::TaskCompletionSource<void>> _pending;  // awaiters of _sequence
};

// Fades the view's canvas group.
class UIViewFade : public UIView {
 public:
  static constexpr float kShowSeconds = 0.2f;
  static constexpr float kHideSeconds = 0.16f;

  UIViewFade() = default;
  // The root needs a CanvasGroup (InvalidOperationException otherwise).
  explicit UIViewFade(platform::scene::GameObject& root);

  void Enable(bool trigger) override;
  void Show(Action callback) override;
  void Hide(Action callback) override;
  platform::async::Task<void> ShowAsync() override;
  platform::async::Task<void> HideAsync() override;

  platform::gui::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
  void SetCanvasGroup(platform::gui::CanvasGroup* group) { _canvasGroup = group; }
  float Alpha() const;

 protected:
  void Awake() override;

  // Steps of a show before its animation: IsInProcess, alpha 0 with taps on, IsShowing, stop.
  [[nodiscard]] std::vector<platform::async::TaskCompletionSource<void>> BeginShow();
  // Steps of a hide before its animation: IsInProcess, stop.
  [[nodiscard]] std::vector<platform::async::TaskCompletionSource<void>> BeginHide();
  void PlayShow(const std::shared_ptr<platform::tween::Sequence>& sequence, Action callback);
  void PlayHide(const std::shared_ptr<platform::tween::Sequence>& sequence, Action callback);
  std::shared_ptr<platform::tween::Tween> Fade(float to, float seconds);

 private:
  void SetTaps(bool on);
  void ShowEndStep(const Action& callback);
  void HideEndStep(const Action& callback);

  platform::Ref<platform::gui::CanvasGroup> _canvasGroup;
};

// Scales a Window with the fade, popping it in and out.
class UIViewPopup : public UIViewFade {
 public:
  static constexpr float kShowFadeSeconds = 0.2f;
  static constexpr float kShowScaleSeconds = 0.35f;
  static constexpr float kHideSeconds = 0.25f;

  UIViewPopup() = default;
  explicit UIViewPopup(platform::scene::GameObject& root);

  void Show(Action callback) override;
  void Hide(Action callback) override;

  platform::scene::Transform* Window() const { return _window.Get(); }
  void SetWindow(platform::scene::Transform* window) { _window = window; }

 protected:
  void Awake() override;

  struct Timing {
    float fadeSeconds;
    float scaleSeconds;
    platform::tween::Ease scaleEase;
  };
  void ShowWith(Timing timing, Action callback);
  void HideWith(Timing timing, Action callback);

 private:
  void FindWindow();
  void SetWindowScale(float scale);
  std::shared_ptr<platform::tween::Tween> Scale(float to, float seconds, platform::tween::Ease ease);

  platform::Ref<platform::scene::Transform> _window;
};

// The pop of most dialogs and widgets: quartic, without the bounce.
class UIViewQuart : public UIViewPopup {
 public:
  static constexpr float kShowSeconds = 0.33f;
  static constexpr float kHideFadeSeconds = 0.16f;
  static constexpr float kHideScaleSeconds = 0.33f;

  UIViewQuart() = default;
  explicit UIViewQuart(platform::scene::GameObject& root) : UIViewPopup(root) {}

  void Show(Action callback) override;
  void Hide(Action callback) override;
};

}  // namespace game
