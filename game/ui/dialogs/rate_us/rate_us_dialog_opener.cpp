#include "game/ui/dialogs/rate_us/rate_us_dialog_opener.h"

#include <utility>

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"

namespace game {

RateUsDialogOpener::RateUsDialogOpener(std::shared_ptr<ViewModelService> viewModelService)
    : _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)) {}

void RateUsDialogOpener::ShowRateUsDialog(std::function<void()> onHided) {
  auto model = _viewModelService->GetOrCreateIfNotExist<RateUsDialogViewModel>();
  // One waiting caller: a second ask while the dialog shows replaces the first.
  _onHided = std::move(onHided);
  _hided = model->OnHided.Subscribe(platform::BindWeak(this, &RateUsDialogOpener::OnHided));
  model->ShowView(nullptr);
}

void RateUsDialogOpener::OnHided() {
  // Taken out first: the caller may ask again from inside.
  if (auto callback = std::exchange(_onHided, nullptr)) callback();
}

}  // namespace game
