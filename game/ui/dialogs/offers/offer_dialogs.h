#pragma once
// OfferDialogs: opens the offer dialogs for the offer services, one view model per OfferTable entry,
// and remembers each dialog it opened until that dialog disposes itself (so HideOfferDialog never
// reaches a dialog that is gone, and the next show builds a fresh one).
//
//   dialogs->ShowOfferDialog(OfferKind::NewbieSet, "user");
//   dialogs->HideOfferDialog(OfferKind::NewbieSet);   // hides and disposes it, if it is still open
//
// Lifetime: owned by the container; holds the view models weakly (the view-model registry owns them).
// Main thread only.
#include <array>
#include <memory>

#include "game/economy/offers/i_offer_dialogs.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/di/deps.h"

namespace game {

class OfferDialogs final : public IOfferDialogs {
 public:
  using Inject = platform::di::Deps<ViewModelService>;
  explicit OfferDialogs(std::shared_ptr<ViewModelService> viewModelService);

  void ShowOfferDialog(OfferKind kind, const std::string& showReason) override;
  void HideOfferDialog(OfferKind kind) override;
  bool IsOfferDialogOpen(OfferKind kind) const override;
  void ShowPlayOfferDialog(PlayOfferKind kind) override;
  // The dialog of that offer while it has not disposed itself; null otherwise.
  std::shared_ptr<IViewModel> OpenedDialog(OfferKind kind) const { return _opened[static_cast<size_t>(kind)].model.lock(); }

 private:
  struct Opened {
    std::weak_ptr<IViewModel> model;
    platform::ScopedConnection disposed;
  };
  std::shared_ptr<IViewModel> Create(OfferKind kind);

  std::shared_ptr<ViewModelService> _service;
  std::array<Opened, 6> _opened;
};

}  // namespace game
