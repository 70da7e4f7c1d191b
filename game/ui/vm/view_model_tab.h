#pragma once
// ViewModelTab<T>: a tab of the menu screen. Initialize(viewTabService) makes its view at once, hidden;
// Select and Deselect switch it without animation (EnableView); it goes with Dispose. The tabs service
// calls CompleteInitialize after every tab exists. Derived classes write `using Base::Initialize;`.
#include <memory>

#include "game/core/class_extensions.h"
#include "game/ui/views/view_tab_service.h"
#include "game/ui/vm/view_model.h"
#include "platform/base/exceptions.h"

namespace game {

class ITabViewModel {
 public:
  virtual ~ITabViewModel() = default;
  virtual void Initialize(std::shared_ptr<ViewTabService> viewTabService) = 0;
  // After every tab exists.
  virtual void CompleteInitialize() = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
};

template <typename T>
class ViewModelTab : public ViewModel<T>, public ITabViewModel {
 public:
  using ViewModel<T>::Initialize;
  void Initialize(std::shared_ptr<ViewTabService> viewTabService) override {
    _viewTabService = ClassExtensions::ThrowIfNull(viewTabService);
    this->EnableView(false);
  }
  void CompleteInitialize() override {}
  void Select() override { this->EnableView(true); }
  void Deselect() override { this->EnableView(false); }

 protected:
  T& GetView() override {
    if (!_viewTabService) {
      throw platform::InvalidOperationException("[ViewModelTab] The tab has no container: call Initialize(viewTabService) first.");
    }
    return _viewTabService->template GetOrCreateIfNotExist<T>();
  }

 private:
  std::shared_ptr<ViewTabService> _viewTabService;
};

}  // namespace game
