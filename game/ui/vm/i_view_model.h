#pragma once
// IViewModel: what the view-model registry and other services see of a view model.
//
//   std::shared_ptr<IViewModel> model = viewModelService->Create(type);
//   model->ShowView([] { ... });
//   model->HideViewAndDispose(nullptr);      // OnDisposed(*model) at the end of the hide
//
// View models are owned by shared_ptr (the registry holds them); their end actions hold
// shared_from_this(), so one may be dropped from the registry inside its own member function.
#include <functional>
#include <memory>

#include "game/ui/kit/i_ui_view.h"
#include "platform/base/event.h"
#include "platform/di/steps.h"

namespace game {

class IViewModel : public platform::di::IInitializable,
                   public platform::di::IDisposable,
                   public std::enable_shared_from_this<IViewModel> {
 public:
  using Action = std::function<void()>;

  ~IViewModel() override = default;

  // The current view, or null.
  virtual IUIView* View() const = 0;
  virtual void EnableView(bool trigger) = 0;
  virtual void ShowView(Action callback) = 0;
  virtual void HideView(Action callback) = 0;
  virtual void HideViewAndDispose(Action callback) = 0;

  platform::Event<IViewModel&> OnDisposed;
};

}  // namespace game
