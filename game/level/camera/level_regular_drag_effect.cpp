/*
 * Turns each drag change into a delayed fade of the canvas group. A change replaces the
 * cancellation source and starts a new waiting task; the wait that runs out completes the old
 * fade, starts the new one and calls the OnDraging hook. The source doubles as the sign that a
 * wait is pending, so it is emptied both on cancelling and when the wait ends.
 */
#include "game/level/camera/level_regular_drag_effect.h"

#include "game/core/class_extensions.h"
#include "platform/async/delay.h"
#include "platform/tween/gui_tweens.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/tween/tweens.h"

namespace game {

namespace {

// An empty slot is left alone, so callers need not check whether a wait is pending.
void CancelAndRelease(std::unique_ptr<platform::async::CancellationTokenSource>& source) {
  // Moved out first: cancelling resumes the waiting task at once, and it must find the slot empty.
  if (auto released = std::move(source)) released->Cancel();
}

}  // namespace

LevelRegularDragEffect::LevelRegularDragEffect(CameraDragLogic* cameraDrag, platform::gui::CanvasGroup* canvasGroup)
    : _cameraDrag(ClassExtensions::ThrowIfNull(cameraDrag)), _canvasGroup(ClassExtensions::ThrowIfNull(canvasGroup)) {}

// Unlike Stop, destruction does not complete a running fade; it only cancels the pending wait.
LevelRegularDragEffect::~LevelRegularDragEffect() { CancelAndRelease(_cancellation); }

void LevelRegularDragEffect::Start() {
  _dragChanged =
      _cameraDrag->OnDragChanged.Subscribe(platform::BindWeak(this, &LevelRegularDragEffect::DragChangedHandler));
}

void LevelRegularDragEffect::Stop() {
  // Disconnected first, so that a drag change raised during the steps below cannot start another
  // wait.
  _dragChanged.Disconnect();
  CompleteDragSequence();
  CancelAndRelease(_cancellation);
}

void LevelRegularDragEffect::Dispose() { Stop(); }

// With dragging on at 0.00 s and off at 0.05 s, the first wait is cancelled and the second ends at
// about 0.21 s, so only the "not dragging" state reaches ShowDragState.
void LevelRegularDragEffect::DragChangedHandler(bool dragging) {
  _isDragging = dragging;
  CancelAndRelease(_cancellation);
  _cancellation = std::make_unique<platform::async::CancellationTokenSource>();
  Wait(platform::Ref<LevelRegularDragEffect>(this), _cancellation->Token()).Forget();
}

platform::async::Task<void> LevelRegularDragEffect::Wait(platform::Ref<LevelRegularDragEffect> self,
                                                         platform::async::CancellationToken token) {
  co_await platform::async::Delay(kWaitSeconds, platform::async::TimeKind::Scaled, token);
  // The effect is looked up after the delay, not before it, because it may have been destroyed
  // while the task was suspended.
  if (LevelRegularDragEffect* effect = self.Get()) effect->ShowDragState();
}

void LevelRegularDragEffect::ShowDragState() {
  // Only the newest wait ever gets here (a new state cancels the one before), so its source goes.
  _cancellation.reset();
  // The old fade must end before a new one is made, or two sequences would drive the same alpha.
  CompleteDragSequence();
  if (platform::gui::CanvasGroup* group = _canvasGroup.Get()) {
    const bool dragging = _isDragging;
    // Input switches at the start of the fade, not at its end: a fading group already lets taps
    // through, and a returning one already takes them.
    group->SetInteractable(!dragging);
    group->SetBlocksRaycasts(!dragging);
    const float seconds = dragging ? kFadeOutSeconds : kFadeInSeconds;
    _dragSequence = platform::tween::Sequence::Create();
    _dragSequence->Append(platform::tween::FadeTo(*group, dragging ? 0.0f : 1.0f, seconds));
    _dragSequence->SetTarget(*group);
  }
  OnDraging(_isDragging);
}

void LevelRegularDragEffect::CompleteDragSequence() {
  // Moved out first: the sequence's callbacks may start the next fade.
  if (auto sequence = std::move(_dragSequence); sequence && sequence->IsActive()) sequence->Complete(true);
}

}  // namespace game
