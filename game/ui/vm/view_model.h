#pragma once
// ViewModel<T>: the base of every view model; T is its view type (a UIView). It makes the view on
// demand, forwards show and hide, and destroys the view after every hide.
//
//   class LivesDialogViewModel final : public ViewModelDialog<LivesDialog> {
//    protected:
//     void OnViewCreated() override { ModelView()->SetLives(_lives->Count()); }
//     void SubscribeView() override { ViewModelDialog::SubscribeView(); _close = ModelView()->OnClose.Subscribe(...); }
//     void UnSubscribeView() override { _close.Disconnect(); ViewModelDialog::UnSubscribeView(); }
//   };
//
// Lifecycle:
// - The first EnableView, ShowView or HideView runs CreateView: a view already there is the error
//   "View Error" (InvalidOperationException); GetView fetches it; SubscribeView; OnViewCreated.
// - HideView(cb) hides with the end action cb(); DisposeView(): every hide ends with the view
//   destroyed, the view model keeping its state; the next show builds a fresh view.
// - HideViewAndDispose(cb) hides with the end action Dispose(); cb(); after which DisposeView runs
//   once more, finds no view and calls only OnViewDisposed again.
// - Dispose: DisposeView (UnSubscribeView, the view's Dispose, forget it, OnViewDisposed), then
//   OnDisposed(*this).
// - A second HideView during a hide replaces the first (its end action never runs); ShowView during
//   a hide cancels it. EnableView(false) never destroys the view.
//
// Lifetime: end actions hold shared_from_this(), so build view models with make_shared (the
// container does). Every other callback goes through Weak, which drops it once the view model is
// gone. Main thread only.
#include <memory>
#include <type_traits>

#include "game/ui/kit/ui_view.h"
#include "game/ui/vm/i_view_model.h"
#include "platform/base/bind_weak.h"
#include "platform/base/event.h"
#include "platform/base/exceptions.h"
#include "platform/base/ref.h"

namespace game {

template <typename T>
class ViewModel : public IViewModel {
  static_assert(std::is_base_of_v<UIView, T>, "ViewModel<T>: T must be a UIView");

 public:
  static constexpr const char* kViewError = "View Error";

  ~ViewModel() override = default;

  IUIView* View() const override { return _modelView.Get(); }
  T* ModelView() const { return _modelView.Get(); }

  void EnableView(bool trigger) override {
    EnsureView().Enable(trigger);
  }
  void ShowView(Action callback) override {
    EnsureView().Show(std::move(callback));
  }
  void HideView(Action callback) override {
    T& view = EnsureView();
    view.Hide([self = SharedSelf(), callback = std::move(callback)] {
      if (callback) callback();
      self->DisposeView();
    });
  }
  void HideViewAndDispose(Action callback) override {
    HideView([self = SharedSelf(), callback = std::move(callback)] {
      self->Dispose();
      if (callback) callback();
    });
  }

  void Initialize() override {}
  void Dispose() override {
    DisposeView();
    OnDisposed.Raise(*this);
  }

 protected:
  ViewModel() = default;

  // A callback that reaches this view model while it lives and does nothing once it is gone. The
  // callable takes the derived view model first (a member function pointer works too):
  //   _tick = ticks->OnSecondsTick.Subscribe(Weak(&HUDScreenViewModel::OnSecondsTick));
  //   _tab = tabs->OnTabChanged.Subscribe(Weak([](HUDScreenViewModel& m, Tab& tab) { m.OnTabChanged(tab); }));
  // Bind after construction: a view model not yet owned by a shared_ptr binds to nothing.
  template <typename F>
  auto Weak(F f) {
    using Model = std::remove_const_t<typename platform::BoundCall<F>::Object>;
    static_assert(std::is_base_of_v<ViewModel, Model>, "Weak: the callable must take the view model itself first");
    std::weak_ptr<Model> model = std::static_pointer_cast<Model>(weak_from_this().lock());
    return platform::BindWeak(std::move(model), std::move(f));
  }

  T& CreateView() {
    if (_modelView) throw platform::InvalidOperationException(kViewError);
    T& view = GetView();
    _modelView = &view;
    SubscribeView();
    OnViewCreated();
    return view;
  }
  // Fetches or makes the view object (from a container, or a canvas of the UI root).
  virtual T& GetView() = 0;

  virtual void DisposeView() {
    if (T* view = _modelView.Get()) {
      UnSubscribeView();
      view->Dispose();
    }
    _modelView.Reset();
    OnViewDisposed();
  }

  virtual void SubscribeView() {
    T* view = _modelView.Get();
    if (!view) return;
    _showingChanged = view->OnShowingChanged.Subscribe(Weak(&ViewModel::OnViewShowingChanged));
    _processCompleted = view->OnProcessCompleted.Subscribe(Weak(&ViewModel::OnViewProcessCompleted));
  }
  virtual void UnSubscribeView() {
    if (!_modelView) return;
    _showingChanged.Disconnect();
    _processCompleted.Disconnect();
  }

  virtual void OnViewShowingChanged() {}
  virtual void OnViewProcessCompleted() {}
  virtual void OnViewCreated() {}
  virtual void OnViewDisposed() {}

 private:
  T& EnsureView() {
    if (T* view = _modelView.Get()) return *view;
    return CreateView();
  }
  std::shared_ptr<ViewModel> SharedSelf() { return std::static_pointer_cast<ViewModel>(shared_from_this()); }

  platform::Ref<T> _modelView;
  platform::ScopedConnection _showingChanged;
  platform::ScopedConnection _processCompleted;
};

}  // namespace game
