#pragma once
// UIView: the passive face of a screen, dialog or loading view over a node tree. It shows, hides and
// reports; it never calls a service.
//
// IsShowing: every write raises OnShowingChanged, also an unchanged value.
// IsInProcess: true while a show or hide animation runs; true -> false raises OnProcessCompleted.
// Each view owns at most one sequence. Before Enable, Show or Hide starts anything, the running
// sequence is stopped: its tweens jump to their end values and its end step does not run.
//
// Lifetime: the owner holds the view by shared_ptr; the nodes belong to their scene. Animation end
// steps hold a weak handle to the view, so a view dropped mid-animation is never touched again.
#include <functional>
#include <memory>

#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/game_object.h"
#include "platform/tween/sequence.h"

namespace platform::gui {
class CanvasGroup;
}

namespace game {

class UIView : public std::enable_shared_from_this<UIView> {
 public:
  using Action = std::function<void()>;

  explicit UIView(platform::scene::GameObject& root);
  virtual ~UIView();
  UIView(const UIView&) = delete;
  UIView& operator=(const UIView&) = delete;

  bool IsShowing() const { return _isShowing; }
  bool IsInProcess() const { return _isInProcess; }

  virtual void Enable(bool enabled) = 0;
  virtual void Show(Action onShown) = 0;
  virtual void Hide(Action onHidden) = 0;
  // Complete when the animation ends or is stopped; never wait for ever.
  platform::async::Task<void> ShowAsync();
  platform::async::Task<void> HideAsync();

  platform::scene::GameObject* Root() const { return _root.Get(); }
  // Destroys the view's nodes.
  void Dispose();

  platform::Event<bool> OnShowingChanged;
  platform::Event<> OnProcessCompleted;

 protected:
  void SetIsShowing(bool showing);
  void SetIsInProcess(bool inProcess);
  // Stops the running sequence (end values, no end step) and takes the new one.
  void StopSequence();
  void Own(std::shared_ptr<platform::tween::Sequence> sequence) { _sequence = std::move(sequence); }
  std::shared_ptr<platform::tween::Sequence> _sequence;

 private:
  platform::Ref<platform::scene::GameObject> _root;
  bool _isShowing = false;
  bool _isInProcess = false;
};

// Fades a canvas group: shows in 0.2 s, hides in 0.16 s, with the default ease.
class UIViewFade : public UIView {
 public:
  static constexpr float kShowSeconds = 0.2f;
  static constexpr float kHideSeconds = 0.16f;

  // The root needs a CanvasGroup.
  explicit UIViewFade(platform::scene::GameObject& root);

  void Enable(bool enabled) override;
  void Show(Action onShown) override;
  void Hide(Action onHidden) override;

  float Alpha() const;

 private:
  void SetInteractive(bool on);
  std::shared_ptr<platform::tween::Tween> Fade(float to, float seconds);

  platform::Ref<platform::gui::CanvasGroup> _group;
};

}  // namespace game
