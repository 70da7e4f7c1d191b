/*
 * Turns an offer kind into a view model from the ViewModelService, shows it and tracks it weakly
 * in _opened until it is disposed. Paid offers are hidden and checked through that entry, indexed
 * by the kind's number, which therefore has to stay below 6. Play offers are not entered there, so
 * HideOfferDialog does not reach them.
 */
#include "game/ui/dialogs/offers/offer_dialogs.h"

#include "game/core/class_extensions.h"
#include "game/ui/dialogs/offers/offer_dialog_view_models.h"

namespace game {

OfferDialogs::OfferDialogs(std::shared_ptr<ViewModelService> viewModelService)
    : _service(ClassExtensions::ThrowIfNull(viewModelService)) {}

// A value outside the listed kinds falls through to nullptr, and ShowOfferDialog then does
// nothing.
std::shared_ptr<IViewModel> OfferDialogs::Create(OfferKind kind) {
  switch (kind) {
    case OfferKind::NoAds: return _service->GetOrCreateIfNotExist<NoAdsOfferDialogViewModel>();
    case OfferKind::InfinityLives: return _service->GetOrCreateIfNotExist<InfinityLivesOfferDialogViewModel>();
    case OfferKind::MoreHints: return _service->GetOrCreateIfNotExist<MoreHintsOfferDialogViewModel>();
    case OfferKind::NewbieSet: return _service->GetOrCreateIfNotExist<NewbieSetOfferDialogViewModel>();
    case OfferKind::SleuthPack: return _service->GetOrCreateIfNotExist<SleuthPackOfferDialogViewModel>();
    case OfferKind::DetectivePack: return _service->GetOrCreateIfNotExist<DetectivePackOfferDialogViewModel>();
  }
  return nullptr;
}

void OfferDialogs::ShowOfferDialog(OfferKind kind, const std::string& showReason) {
  auto model = Create(kind);
  if (!model) return;
  Opened& opened = _opened[static_cast<size_t>(kind)];
  // Showing NewbieSet twice while it is open yields the same model, so the subscription stays and
  // just the reason changes. After a disposal lock() gives null, and the new model is recorded.
  if (opened.model.lock() != model) {
    opened.model = model;
    const auto index = static_cast<size_t>(kind);
    opened.disposed = model->OnDisposed.Subscribe([this, index](IViewModel&) {
      // Cleared by hand because the weak pointer can outlast the disposal: the buy handler still
      // holds the model while it makes the purchase, and IsOfferDialogOpen would go on answering
      // true.
      _opened[index].model.reset();
      _opened[index].disposed.Disconnect();
    });
  }
  model->ShowView(nullptr);
  if (auto* pay = dynamic_cast<IPayOfferDialog*>(model.get())) pay->SetShowReason(showReason);
}

void OfferDialogs::HideOfferDialog(OfferKind kind) {
  if (auto model = _opened[static_cast<size_t>(kind)].model.lock()) model->HideViewAndDispose(nullptr);
}

bool OfferDialogs::IsOfferDialogOpen(OfferKind kind) const { return !_opened[static_cast<size_t>(kind)].model.expired(); }

void OfferDialogs::ShowPlayOfferDialog(PlayOfferKind kind) {
  if (kind == PlayOfferKind::Regular) {
    _service->CreateAndShowIfNotExist<RegularOfferDialogViewModel>(nullptr);
  } else {
    _service->CreateAndShowIfNotExist<HiddenStuffOfferDialogViewModel>(nullptr);
  }
}

}  // namespace game
