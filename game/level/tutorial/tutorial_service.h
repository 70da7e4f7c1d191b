#pragma once
// TutorialService: the live tutorial presenters, one per type, each forgotten when it is disposed.
//
//   auto tutorial = tutorialService->GetOrCreateIfNotExist<RegularTutorialPresenter>();
//   tutorial->Initialize(presenter);   // the same one until it raises OnTutorialDisposed
//
// Lifetime: one per container (TutorialServiceInstaller); it owns the presenters it made until
// they are disposed, or until its own dispose step lets go of those still live (they hold services
// that lead back here). Main thread only.
#include <memory>

#include "game/core/class_extensions.h"
#include "game/core/containers/registrator.h"
#include "game/core/factory/create_manager.h"
#include "game/level/tutorial/i_tutorial_presenter.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class TutorialService final : public Registrator<std::shared_ptr<ITutorialPresenter>>,
                              public platform::di::IDisposable {
 public:
  using Inject = platform::di::Deps<CreateManager>;
  // ArgumentNullException naming CreateManager.
  explicit TutorialService(std::shared_ptr<CreateManager> createManager)
      : _createManager(ClassExtensions::ThrowIfNull(createManager)) {}

  void Dispose() override { MutableRegisters().clear(); }

  template <typename T>
  std::shared_ptr<T> GetOrCreateIfNotExist() {
    if (ContainsType<T>()) return GetAs<T>();
    std::shared_ptr<T> presenter = _createManager->Instantiate<T>();
    auto connection = std::make_shared<platform::Connection>();
    // The service lives as long as the container, which outlives every presenter.
    *connection = presenter->OnTutorialDisposed.Subscribe([this, connection](ITutorialPresenter& disposed) {
      connection->Disconnect();
      Forget(disposed);
    });
    Registrate(presenter);
    return presenter;
  }

 private:
  void Forget(ITutorialPresenter& disposed);

  std::shared_ptr<CreateManager> _createManager;
};

}  // namespace game
