#pragma once
// HintNavigator: the level side's hint navigator (IHintNavigator) over NavigatorEffectViewModel.
// Show makes the view model on first use (its view on the effect canvas) and starts it, or starts
// it over; Release disposes it.
//
// The effect container learns the navigator's template here, on first use, so the template list
// of the UI installer stays as it is.
// Lifetime: one per container. Main thread only.
#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/level/tutorial/i_hint_navigator.h"
#include "game/ui/effects/navigator_effect_view_model.h"
#include "game/ui/views/view_effect_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/di/deps.h"

namespace game {

class HintNavigator final : public IHintNavigator {
 public:
  static constexpr const char* kTemplate = "templates/ui/effects/navigator_effect";

  using Inject = platform::di::Deps<ViewModelService, ViewEffectService, CreateManager>;
  // ArgumentNullException naming the missing type.
  HintNavigator(std::shared_ptr<ViewModelService> viewModelService, std::shared_ptr<ViewEffectService> viewEffectService,
                std::shared_ptr<CreateManager> createManager);

  void Show(LevelRegularService& service, const std::shared_ptr<LevelRegularPresenter>& presenter) override;
  void Release() override;

  const std::shared_ptr<NavigatorEffectViewModel>& Navigator() const { return _navigator; }

 private:
  void AddTemplate();

  std::shared_ptr<ViewModelService> _viewModelService;
  std::shared_ptr<ViewEffectService> _viewEffectService;
  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<NavigatorEffectViewModel> _navigator;
  bool _templateAdded = false;
};

}  // namespace game
