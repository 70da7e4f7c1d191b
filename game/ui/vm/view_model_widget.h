#pragma once
// ViewModelWidget<T>: an offer widget of the regular tab. Initialize(viewWidgetService) makes its view
// at once, hidden; widgets with a timer override SetTimerTextIfHas. Derived classes write
// `using Base::Initialize;`.
#include <memory>
#include <string>

#include "game/core/class_extensions.h"
#include "game/ui/views/view_widget_service.h"
#include "game/ui/vm/view_model.h"
#include "platform/base/exceptions.h"

namespace game {

class IWidgetViewModel {
 public:
  virtual ~IWidgetViewModel() = default;
  virtual std::string ProductId() const = 0;
  virtual void Initialize(std::shared_ptr<ViewWidgetService> viewWidgetService) = 0;
  virtual void SetTimerTextIfHas(const std::string& text) = 0;
  virtual void HideOfferIfShowing() = 0;
};

template <typename T>
class ViewModelWidget : public ViewModel<T>, public IWidgetViewModel {
 public:
  using ViewModel<T>::Initialize;
  void Initialize(std::shared_ptr<ViewWidgetService> viewWidgetService) override {
    _viewWidgetService = ClassExtensions::ThrowIfNull(viewWidgetService);
    this->EnableView(false);
  }
  void SetTimerTextIfHas(const std::string& /*text*/) override {}

 protected:
  T& GetView() override {
    if (!_viewWidgetService) {
      throw platform::InvalidOperationException(
          "[ViewModelWidget] The widget has no container: call Initialize(viewWidgetService) first.");
    }
    return _viewWidgetService->template GetOrCreateIfNotExist<T>();
  }

 private:
  std::shared_ptr<ViewWidgetService> _viewWidgetService;
};

}  // namespace game
