#include "game/ui/kit/ui_view.h"

#include "platform/async/task_completion_source.h"
#include "platform/base/exceptions.h"
#include "platform/gui/canvas_group.h"
#include "platform/tween/tweens.h"

namespace game {

UIView::UIView(platform::scene::GameObject& root) : _root(&root) {}

UIView::~UIView() {
  if (_sequence) _sequence->Kill(false);
}

void UIView::SetIsShowing(bool showing) {
  _isShowing = showing;
  OnShowingChanged.Raise(showing);
}

void UIView::SetIsInProcess(bool inProcess) {
  const bool completed = _isInProcess && !inProcess;
  _isInProcess = inProcess;
  if (completed) OnProcessCompleted.Raise();
}

void UIView::StopSequence() {
  if (auto running = std::exchange(_sequence, nullptr)) running->Complete(false);
}

namespace {
platform::async::Task<void> WaitForSequence(std::shared_ptr<platform::tween::Sequence> sequence) {
  if (!sequence || !sequence->IsActive()) co_return;
  platform::async::TaskCompletionSource<void> done;
  sequence->OnKill([done]() mutable { done.TrySetResult(); });
  co_await done.GetTask();
}
}  // namespace

platform::async::Task<void> UIView::ShowAsync() {
  Show(nullptr);
  return WaitForSequence(_sequence);
}

platform::async::Task<void> UIView::HideAsync() {
  Hide(nullptr);
  return WaitForSequence(_sequence);
}

void UIView::Dispose() {
  StopSequence();
  if (auto* root = _root.Get()) platform::scene::Destroy(*root);
}

UIViewFade::UIViewFade(platform::scene::GameObject& root) : UIView(root) {
  auto* group = root.GetComponent<platform::gui::CanvasGroup>();
  if (!group) throw platform::InvalidOperationException("[UIViewFade] The view '" + root.Name() + "' has no CanvasGroup.");
  _group = group;
}

float UIViewFade::Alpha() const { return _group ? _group->Alpha() : 0.0f; }

void UIViewFade::SetInteractive(bool on) {
  if (!_group) return;
  _group->SetInteractable(on);
  _group->SetBlocksRaycasts(on);
}

std::shared_ptr<platform::tween::Tween> UIViewFade::Fade(float to, float seconds) {
  platform::Ref<platform::gui::CanvasGroup> group = _group;
  auto tween = platform::tween::To([group] { return group ? group->Alpha() : 0.0f; },
                                   [group](float a) {
                                     if (group) group->SetAlpha(a);
                                   },
                                   to, seconds);
  if (auto* g = group.Get()) tween->SetTarget(*g);
  return tween;
}

void UIViewFade::Enable(bool enabled) {
  StopSequence();
  if (_group) _group->SetAlpha(enabled ? 1.0f : 0.0f);
  SetInteractive(enabled);
  SetIsShowing(enabled);
}

void UIViewFade::Show(Action onShown) {
  SetIsInProcess(true);
  if (_group) {
    _group->SetAlpha(0.0f);
    _group->SetBlocksRaycasts(true);
  }
  SetIsShowing(true);
  StopSequence();
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(Fade(1.0f, kShowSeconds));
  std::weak_ptr<UIView> weak = weak_from_this();
  sequence->AppendCallback([weak, onShown = std::move(onShown)] {
    auto self = std::static_pointer_cast<UIViewFade>(weak.lock());
    if (onShown) onShown();
    if (self) self->SetIsInProcess(false);
  });
  Own(std::move(sequence));
}

void UIViewFade::Hide(Action onHidden) {
  SetIsInProcess(true);
  StopSequence();
  auto sequence = platform::tween::Sequence::Create();
  sequence->Append(Fade(0.0f, kHideSeconds));
  std::weak_ptr<UIView> weak = weak_from_this();
  sequence->AppendCallback([weak, onHidden = std::move(onHidden)] {
    auto self = std::static_pointer_cast<UIViewFade>(weak.lock());
    if (self) {
      if (self->_group) self->_group->SetAlpha(0.0f);
      self->SetInteractive(false);
      self->SetIsShowing(false);
    }
    if (onHidden) onHidden();
    if (self) self->SetIsInProcess(false);
  });
  Own(std::move(sequence));
}

}  // namespace game
