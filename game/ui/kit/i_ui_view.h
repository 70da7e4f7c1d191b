#pragma once
// The faces of a view that containers, registries and view models talk to.
//
//   IUIView* view = ...;
//   auto c = view->OnShowingChanged.Subscribe([view] { if (!view->IsShowing()) ... });
//   view->Show([] { /* the show animation ended */ });
//
// IShowable: a showing flag (every write raises OnShowingChanged), an "animation running" flag
// (true -> false raises OnProcessCompleted once), and Enable/Show/Hide. IUIView adds Dispose, which
// raises OnDisposed before the view's object goes. IViewDialog, IViewScreen and IViewWidget only
// mark which container a view belongs to.
//
// The marker interfaces derive virtually, so a dialog view is `UIViewQuart, IViewDialog` with one
// IUIView inside. Main thread only.
#include <functional>

#include "platform/base/event.h"

namespace game {

class IShowable {
 public:
  using Action = std::function<void()>;

  virtual ~IShowable() = default;

  virtual bool IsShowing() const = 0;
  virtual bool IsInProcess() const = 0;
  virtual void Enable(bool trigger) = 0;
  // The callback may be empty.
  virtual void Show(Action callback) = 0;
  virtual void Hide(Action callback) = 0;

  platform::Event<> OnShowingChanged;
  platform::Event<> OnProcessCompleted;
};

class IUIView : public IShowable {
 public:
  virtual void Dispose() = 0;

  platform::Event<IUIView&> OnDisposed;
};

class IViewDialog : public virtual IUIView {};
class IViewScreen : public virtual IUIView {};
class IViewWidget : public virtual IUIView {};

}  // namespace game
