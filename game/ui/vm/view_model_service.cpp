/*
 * Builds view models from factories and keeps each registered until its disposal event fires.
 * Creation by type or by template meets in Adopt, and OnViewModelDisposed undoes that set-up.
 */
#include "game/ui/vm/view_model_service.h"

#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"

namespace game {

ViewModelService::ViewModelService(std::shared_ptr<RuntimeViewModels> runtimeViewModels,
                                   std::shared_ptr<CreateManager> createManager)
    : _runtimeViewModels(ClassExtensions::ThrowIfNull(runtimeViewModels)),
      _createManager(ClassExtensions::ThrowIfNull(createManager)) {}

std::shared_ptr<IViewModel> ViewModelService::Create(const ViewModelType& type) {
  if (!type.create) throw platform::ArgumentException("[ViewModelService] The view-model type '" + type.name + "' has no factory.");
  auto model = type.create(*_createManager);
  if (!model) throw platform::InvalidOperationException("[ViewModelService] The factory of '" + type.name + "' made nothing.");
  Adopt(model);
  return model;
}

void ViewModelService::Adopt(const std::shared_ptr<IViewModel>& model) {
  // Frees models parked by earlier disposals, which would otherwise stay until Dispose.
  _released.clear();
  IViewModel* key = model.get();
  _disposedConnections[key] =
      model->OnDisposed.Subscribe(platform::BindWeak(weak_from_this(), &ViewModelService::OnViewModelDisposed));
  Registrate(model);
  // Runs last, so a model that disposes itself while initialising is already hooked and
  // registered, and is removed as usual.
  model->Initialize();
}

void ViewModelService::OnViewModelDisposed(IViewModel& model) {
  _disposedConnections.erase(&model);
  for (const auto& registered : Registers()) {
    if (registered.get() != &model) continue;
    // Kept a little longer: the view model may be running one of its own member functions.
    auto keep = registered;
    _released.push_back(keep);
    UnRegistrate(keep);
    // Leaves the loop at once, because UnRegistrate may have changed the list being walked.
    return;
  }
}

void ViewModelService::Initialize() {
  // No look-up happens here: a type listed twice is built twice.
  for (const auto& type : _runtimeViewModels->types) Create(type);
}

void ViewModelService::Dispose() {
  // A copy, since each model's Dispose raises OnDisposed, which unregisters it during the loop.
  const auto snapshot = Registers();
  for (const auto& model : snapshot) model->Dispose();
  _released.clear();
}

}  // namespace game
