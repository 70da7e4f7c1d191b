/*
 * Opens the privacy dialog's view model and passes its accept on to one stored callback. The model
 * is held weakly, so the opener does not prolong its life.
 */
#include "game/ui/dialogs/gdpr/gdpr_dialog_opener.h"

#include <utility>

#include "game/core/class_extensions.h"

namespace game {

GDPRDialogOpener::GDPRDialogOpener(std::shared_ptr<ViewModelService> viewModelService,
                                   std::shared_ptr<ViewDialogService> viewDialogService)
    : _viewModelService(ClassExtensions::ThrowIfNull(viewModelService)),
      _viewDialogService(ClassExtensions::ThrowIfNull(viewDialogService)) {}

bool GDPRDialogOpener::Open(std::function<void()> onAccepted) {
  if (!_viewDialogService->Root()) return false;
  auto model = _viewModelService->GetOrCreateIfNotExist<GDPRDialogViewModel>();
  _model = model;
  _onAccepted = std::move(onAccepted);
  std::weak_ptr<GDPRDialogOpener> weak = weak_from_this();
  // Assigning the scoped connection replaces the one from an earlier Open, and the weak capture
  // keeps the subscription from owning the opener.
  _applied = model->OnApplied.Subscribe([weak] {
    if (auto self = weak.lock()) self->OnAccepted();
  });
  model->ShowView(nullptr);
  return true;
}

void GDPRDialogOpener::Close() {
  _applied.Disconnect();
  auto model = _model.lock();
  _model.reset();
  // An accepted dialog is already on its way out.
  if (model && !model->IsApplied()) model->HideViewAndDispose(nullptr);
}

GdprDialog* GDPRDialogOpener::Dialog() const {
  auto model = _model.lock();
  return model ? model->ModelView() : nullptr;
}

void GDPRDialogOpener::OnAccepted() {
  _applied.Disconnect();
  // Moved to a local first, so the callback runs once and may itself call Open without overwriting
  // the function being run.
  if (auto accepted = std::move(_onAccepted)) accepted();
}

}  // namespace game
