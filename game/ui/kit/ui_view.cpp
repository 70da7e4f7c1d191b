/*
 * Runs the life of an animated view: its flags, its one running sequence, the awaiters of that
 * sequence and its disposal, with a canvas-group fade built on top. A show or hide stops the old
 * sequence, builds a new one and hands it to Play, whose last callback runs the end step and then
 * releases the awaiters. Awaiters of a stopped sequence are carried in a local list and completed
 * last, so code that resumes from them finds the view already in its new state.
 */
#include "game/ui/kit/ui_view.h"

#include <utility>

#include "game/core/utils/engine/destroy_manager.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/gui/canvas_group.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/tweens.h"

namespace game {

using Pending = std::vector<platform::async::TaskCompletionSource<void>>;

UIView::UIView(platform::scene::GameObject& root) : _root(&root), _detached(true) {}

UIView::~UIView() {
  // A view held by shared_ptr may go while it animates; nothing may wait on it any more.
  if (_sequence) _sequence->Kill(false);
  CompletePending();
}

void UIView::Awake() {
  if (!_detached) _root = &gameObject();
}

void UIView::OnDestroy() {
  // Destroyed with a parent or a scene rather than through Dispose: containers still have to forget it.
  auto pending = std::exchange(_pending, {});
  if (auto running = std::exchange(_sequence, nullptr)) running->Kill(false);
  // Dispose sets this flag before it destroys the root, so OnDisposed is raised once whichever way
  // the view ends.
  if (!_disposed) {
    _disposed = true;
    OnDisposed.Raise(*this);
  }
  FinishStopped(std::move(pending));
}

platform::scene::GameObject* UIView::Root() const { return _root.Get(); }

platform::async::Task<void> UIView::ShowAsync() {
  throw platform::NotSupportedException("[UIView] ShowAsync is not implemented by this view.");
}

platform::async::Task<void> UIView::HideAsync() {
  throw platform::NotSupportedException("[UIView] HideAsync is not implemented by this view.");
}

// The flag goes up first, so a handler of OnDisposed that calls Dispose again returns at once.
// Handlers run while the root still exists, and the awaiters complete after its destruction from a
// local list that needs nothing of the view.
void UIView::Dispose() {
  if (_disposed) return;
  _disposed = true;
  auto pending = std::exchange(_pending, {});
  // Killed, not completed: the tweens and the end step die with the view.
  if (auto running = std::exchange(_sequence, nullptr)) running->Kill(false);
  OnDisposed.Raise(*this);
  if (auto* root = _root.Get()) DestroyManager::Destroy(*root);
  FinishStopped(std::move(pending));
}

void UIView::SetIsShowing(bool showing) {
  _isShowing = showing;
  OnShowingChanged.Raise();
}

// A hide that interrupts a show writes true over true, and the single false at its end raises one
// completion for the pair.
void UIView::SetIsInProcess(bool inProcess) {
  const bool completed = _isInProcess && !inProcess;
  _isInProcess = inProcess;
  if (completed) OnProcessCompleted.Raise();
}

// The awaiters leave _pending before anything else happens, so those of the next sequence cannot
// mix with them. The caller must pass the returned list to FinishStopped, or whoever awaits the
// stopped animation stays suspended.
Pending UIView::StopSequence() {
  auto pending = std::exchange(_pending, {});
  if (auto running = std::exchange(_sequence, nullptr)) running->Complete(false);
  return pending;
}

void UIView::FinishStopped(Pending stopped) {
  for (auto& source : stopped) source.TrySetResult();
}

void UIView::CompletePending() { FinishStopped(std::exchange(_pending, {})); }

// Expects the previous sequence to have been stopped already, since it simply replaces _sequence.
// The end step is appended last, so it runs after every step the caller put in.
void UIView::Play(const std::shared_ptr<platform::tween::Sequence>& sequence, std::function<void()> endStep) {
  _sequence = sequence;
  platform::Ref<UIView> watch(this);
  std::weak_ptr<UIView> owner = weak_from_this();
  // Held weakly because the sequence owns this callback; a shared pointer here would be a cycle
  // that keeps the sequence alive.
  std::weak_ptr<platform::tween::Sequence> played = sequence;
  sequence->AppendCallback([watch, owner, played, endStep = std::move(endStep)] {
    UIView* view = watch.Get();
    if (!view) return;
    // A view held by shared_ptr stays alive through its own end step, whatever the callback drops;
    // a component's memory lasts to the end of the frame.
    auto hold = owner.lock();
    endStep();
    // Unless the callback started another animation (which took the awaiters), this one is over.
    if (view->_sequence && view->_sequence == played.lock()) {
      view->_sequence.reset();
      view->CompletePending();
    }
  });
  sequence->SetTarget(*this);
}

std::shared_ptr<platform::tween::Tween> UIView::Idle(float seconds) {
  auto idle = platform::tween::Sequence::Create();
  idle->AppendInterval(seconds);
  return idle;
}

// The source kept in _pending and the returned task belong together: completing the one resumes
// the other. With nothing active the task is returned already completed.
platform::async::Task<void> UIView::AwaitRunning() {
  platform::async::TaskCompletionSource<void> done;
  if (_sequence && _sequence->IsActive()) {
    _pending.push_back(done);
  } else {
    done.TrySetResult();
  }
  return done.GetTask();
}

UIViewFade::UIViewFade(platform::scene::GameObject& root) : UIView(root) {
  auto* group = root.GetComponent<platform::gui::CanvasGroup>();
  if (!group) {
    throw platform::InvalidOperationException("[UIViewFade] The view '" + root.Name() + "' has no CanvasGroup.");
  }
  _canvasGroup = group;
}

// The base call sets the root first. A group assigned before waking is kept; otherwise one is
// looked up on the object and added if absent. The constructor over a root throws instead of
// adding.
void UIViewFade::Awake() {
  UIView::Awake();
  if (_canvasGroup || IsDetached()) return;
  auto* group = gameObject().GetComponent<platform::gui::CanvasGroup>();
  _canvasGroup = group ? group : &gameObject().AddComponent<platform::gui::CanvasGroup>();
}

float UIViewFade::Alpha() const {
  auto* group = _canvasGroup.Get();
  return group ? group->Alpha() : 0.0f;
}

void UIViewFade::SetTaps(bool on) {
  auto* group = _canvasGroup.Get();
  if (!group) return;
  group->SetInteractable(on);
  group->SetBlocksRaycasts(on);
}

// Without a canvas group the time still passes, so a plain show runs its end step after 0.2 s
// either way.
std::shared_ptr<platform::tween::Tween> UIViewFade::Fade(float to, float seconds) {
  auto* group = _canvasGroup.Get();
  return group ? platform::tween::FadeTo(*group, to, seconds) : Idle(seconds);
}

// Stopping comes first because it jumps the tweens to their end values: enabling during a hide
// puts alpha at 0, and the next line then sets it to 1.
void UIViewFade::Enable(bool trigger) {
  auto stopped = StopSequence();
  if (auto* group = _canvasGroup.Get()) group->SetAlpha(trigger ? 1.0f : 0.0f);
  SetTaps(trigger);
  SetIsShowing(trigger);
  FinishStopped(std::move(stopped));
}

// IsInProcess is raised before IsShowing, so a handler of OnShowingChanged already sees the view
// as animating.
Pending UIViewFade::BeginShow() {
  SetIsInProcess(true);
  if (auto* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
  SetTaps(true);
  SetIsShowing(true);
  return StopSequence();
}

Pending UIViewFade::BeginHide() {
  SetIsInProcess(true);
  return StopSequence();
}

void UIViewFade::ShowEndStep(const Action& callback) {
  if (callback) callback();
  SetIsInProcess(false);
}

// The callback finds the view already hidden, with taps off, while IsInProcess is still true.
// Waiting for OnProcessCompleted therefore means waiting until the callback has returned.
void UIViewFade::HideEndStep(const Action& callback) {
  if (auto* group = _canvasGroup.Get()) group->SetAlpha(0.0f);
  SetTaps(false);
  SetIsShowing(false);
  if (callback) callback();
  SetIsInProcess(false);
}

// The end step reaches the view through a weak binding, so the stored sequence does not keep its
// own view alive. An empty callback is allowed; the end step checks for it.
void UIViewFade::PlayShow(const std::shared_ptr<platform::tween::Sequence>& sequence, Action callback) {
  Play(sequence,
       platform::BindWeak(this, [callback = std::move(callback)](UIViewFade& view) { view.ShowEndStep(callback); }));
}

void UIViewFade::PlayHide(const std::shared_ptr<platform::tween::Sequence>& sequence, Action callback) {
  Play(sequence,
       platform::BindWeak(this, [callback = std::move(callback)](UIViewFade& view) { view.HideEndStep(callback); }));
}

void UIViewFade::Show(Action callback) {
  auto stopped = BeginShow();
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(Fade(1.0f, kShowSeconds));
  PlayShow(sequence, std::move(callback));
  FinishStopped(std::move(stopped));
}

void UIViewFade::Hide(Action callback) {
  auto stopped = BeginHide();
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(Fade(0.0f, kHideSeconds));
  PlayHide(sequence, std::move(callback));
  FinishStopped(std::move(stopped));
}

// Show is virtual, so a derived view that overrides just Show and Hide gets awaitable versions
// with its own animation.
platform::async::Task<void> UIViewFade::ShowAsync() {
  Show(nullptr);
  return AwaitRunning();
}

platform::async::Task<void> UIViewFade::HideAsync() {
  Hide(nullptr);
  return AwaitRunning();
}

}  // namespace game
