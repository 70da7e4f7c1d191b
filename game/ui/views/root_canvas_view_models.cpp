/*
 * Each of the two view models takes a canvas already under the UI root as its view, found through
 * ViewService. ViewService::Initialize must therefore run first, or GetView throws. Subscribing
 * registers the canvas with ViewScreenService and unsubscribing takes it out again. The effect
 * model also passes its canvas to ViewEffectService as the parent of later effect views.
 */
#include "game/ui/views/root_canvas_view_models.h"

#include "game/core/class_extensions.h"

namespace game {

namespace {
// Root() is null until ViewService::Initialize stores one; `who` puts the caller's name in the
// message, so a wrong start-up order shows which model ran too early.
UIRoot& RequireRoot(const ViewService& service, const char* who) {
  auto* root = service.Root();
  if (!root) throw platform::InvalidOperationException(std::string(who) + ": the UI root is not made yet (ViewService.Initialize)");
  return *root;
}
}  // namespace

EffectScreenViewModel::EffectScreenViewModel(std::shared_ptr<ViewService> viewService,
                                             std::shared_ptr<ViewScreenService> viewScreenService,
                                             std::shared_ptr<ViewEffectService> viewEffectService)
    : _viewService(ClassExtensions::ThrowIfNull(viewService)),
      _viewScreenService(ClassExtensions::ThrowIfNull(viewScreenService)),
      _viewEffectService(ClassExtensions::ThrowIfNull(viewEffectService)) {}

EffectCanvas& EffectScreenViewModel::GetView() {
  auto* canvas = RequireRoot(*_viewService, "EffectScreenViewModel").EffectCanvas();
  if (!canvas) throw platform::InvalidOperationException("EffectScreenViewModel: the UI root has no EffectCanvas");
  return *canvas;
}

// AddView ignores a view the container already holds, so a repeated call does not wire its buttons
// twice.
void EffectScreenViewModel::SubscribeView() {
  if (auto* view = ModelView()) _viewScreenService->AddView(*view);
  ViewModel<EffectCanvas>::SubscribeView();
}

// RemoveView does nothing for a view that has already left the container, for instance through its
// OnDisposed hook, so both paths may run.
void EffectScreenViewModel::UnSubscribeView() {
  if (auto* view = ModelView()) _viewScreenService->RemoveView(*view);
  ViewModel<EffectCanvas>::UnSubscribeView();
}

// ViewService::Initialize sets only the dialog and screen roots, so an effect view created before
// this step would be instantiated with a null parent.
void EffectScreenViewModel::OnViewCreated() {
  if (auto* view = ModelView()) _viewEffectService->SetRoot(&view->transform());
}

NavigationScreenViewModel::NavigationScreenViewModel(std::shared_ptr<ViewService> viewService,
                                                     std::shared_ptr<ViewScreenService> viewScreenService)
    : _viewService(ClassExtensions::ThrowIfNull(viewService)),
      _viewScreenService(ClassExtensions::ThrowIfNull(viewScreenService)) {}

NavigationCanvas& NavigationScreenViewModel::GetView() {
  auto* canvas = RequireRoot(*_viewService, "NavigationScreenViewModel").NavigationCanvas();
  if (!canvas) throw platform::InvalidOperationException("NavigationScreenViewModel: the UI root has no NavigationCanvas");
  return *canvas;
}

void NavigationScreenViewModel::SubscribeView() {
  if (auto* view = ModelView()) _viewScreenService->AddView(*view);
  ViewModel<NavigationCanvas>::SubscribeView();
}

void NavigationScreenViewModel::UnSubscribeView() {
  if (auto* view = ModelView()) _viewScreenService->RemoveView(*view);
  ViewModel<NavigationCanvas>::UnSubscribeView();
}

}  // namespace game
