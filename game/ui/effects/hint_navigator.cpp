/*
 * Starts the hint navigator for a level and restarts it for later ones, after adding its view
 * template to the effect service.
 */
#include "game/ui/effects/hint_navigator.h"

#include "game/core/class_extensions.h"

namespace game {

HintNavigator::HintNavigator(std::shared_ptr<ViewModelService> viewModelService,
                             std::shared_ptr<ViewEffectService> viewEffectService,
                             std::shared_ptr<CreateManager> createManager)
    : _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _viewEffectService(ClassExtensions::ThrowIfNull(viewEffectService)),
      _createManager(ClassExtensions::ThrowIfNull(createManager)) {}

void HintNavigator::AddTemplate() {
  // The list is extended and set back whole, so a second run would add the template twice. The
  // flag is set last: a load that throws is tried again.
  if (_templateAdded) return;
  auto templates = _viewEffectService->ViewTemplates();
  templates.push_back(_createManager->LoadTemplate(kTemplate));
  _viewEffectService->SetTemplates(std::move(templates));
  _templateAdded = true;
}

void HintNavigator::Show(LevelRegularService& service, const std::shared_ptr<LevelRegularPresenter>& presenter) {
  AddTemplate();
  if (_navigator) {
    _navigator->Clear();
  } else {
    _navigator = _viewModelService->GetOrCreateIfNotExist<NavigatorEffectViewModel>();
  }
  _navigator->Initialize(service, presenter);
}

void HintNavigator::Release() {
  // The member is emptied before Dispose, so a repeated Release does nothing.
  if (auto navigator = std::exchange(_navigator, nullptr)) navigator->Dispose();
}

}  // namespace game
