#pragma once
// ViewModelService: the registry through which every part of the game opens a screen or a dialog by
// its view-model type. It holds at most one view model per type.
//
//   auto lives = viewModelService->GetOrCreateIfNotExist<LivesDialogViewModel>();   // no view yet
//   viewModelService->CreateAndShowIfNotExist<LivesDialogViewModel>(nullptr);        // shows (again)
//   auto hud = viewModelService->Create(ViewModelType::Of<HUDScreenViewModel>());    // no look-up
//
// - GetOrCreateIfNotExist<M> returns the first registered view model that is an M (ask for concrete
//   types), else builds one through CreateManager (constructor injection), hooks its OnDisposed,
//   registers it and calls its Initialize.
// - A view model's OnDisposed unhooks and unregisters it, so the next request builds a new one.
// - Initialize() (called once by the view builder) creates the runtime list in order; Dispose
//   disposes a snapshot of everything registered.
//
// Lifetime: owned by the container; view models are shared_ptr, and the ones disposed this frame are
// kept until the next registry call so that a view model dropped inside its own member function
// lives on (its end actions hold it too). Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/class_extensions.h"
#include "game/core/containers/registrator.h"
#include "game/core/factory/create_manager.h"
#include "game/core/utils/type_names.h"
#include "game/ui/vm/i_view_model.h"
#include "platform/di/container.h"
#include "platform/di/steps.h"

namespace game {

// A view-model type known at run time: its name and how to build it.
struct ViewModelType {
  std::string name;
  std::function<std::shared_ptr<IViewModel>(CreateManager&)> create;

  template <typename M>
  static ViewModelType Of() {
    return {FullTypeName<M>(), [](CreateManager& manager) -> std::shared_ptr<IViewModel> {
              return manager.Instantiate<M>();
            }};
  }
};

// The runtime view models the view builder starts, in order (bound by the UI installer).
struct RuntimeViewModels {
  std::vector<ViewModelType> types;
};

class ViewModelService : public Registrator<std::shared_ptr<IViewModel>>,
                         public platform::di::IDisposable,
                         public std::enable_shared_from_this<ViewModelService> {
 public:
  using Inject = platform::di::Deps<RuntimeViewModels, CreateManager>;
  ViewModelService(std::shared_ptr<RuntimeViewModels> runtimeViewModels, std::shared_ptr<CreateManager> createManager);
  ~ViewModelService() override = default;

  template <typename M>
  std::shared_ptr<M> GetOrCreateIfNotExist() {
    std::shared_ptr<M> found;
    if (ContainsType<M>(found) && found) return found;
    auto created = _createManager->Instantiate<M>();
    Adopt(created);
    return created;
  }
  template <typename M>
  std::shared_ptr<M> CreateAndShowIfNotExist(IViewModel::Action callback) {
    auto model = GetOrCreateIfNotExist<M>();
    model->ShowView(std::move(callback));
    return model;
  }
  std::shared_ptr<IViewModel> Create(const ViewModelType& type);

  // Creates the runtime view models in order.
  void Initialize();
  void Dispose() override;

 private:
  // Hooks, registers and initialises a new view model.
  void Adopt(const std::shared_ptr<IViewModel>& model);
  void OnViewModelDisposed(IViewModel& model);

  std::shared_ptr<RuntimeViewModels> _runtimeViewModels;
  std::shared_ptr<CreateManager> _createManager;
  std::unordered_map<IViewModel*, platform::ScopedConnection> _disposedConnections;
  std::vector<std::shared_ptr<IViewModel>> _released;
};

}  // namespace game
