#pragma once
// RateUsDialogOpener: the game service's rate-us prompt (IRateUsDialogOpener) through the view-model
// registry: gets or makes RateUsDialogViewModel, shows it, and runs onHided once it has closed.
//
//   opener->ShowRateUsDialog([weak] { ... the next regular level ... });
#include <functional>
#include <memory>

#include "game/economy/offers/i_rate_us_dialog_opener.h"
#include "game/ui/dialogs/rate_us/rate_us_dialog_view_model.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"

namespace game {

class RateUsDialogOpener final : public IRateUsDialogOpener, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<ViewModelService>;
  // ArgumentNullException("ViewModelService") when missing.
  explicit RateUsDialogOpener(std::shared_ptr<ViewModelService> viewModelService);

  void ShowRateUsDialog(std::function<void()> onHided) override;

 private:
  void OnHided();

  std::shared_ptr<ViewModelService> _viewModelService;
  std::function<void()> _onHided;
  platform::ScopedConnection _hided;
};

}  // namespace game
