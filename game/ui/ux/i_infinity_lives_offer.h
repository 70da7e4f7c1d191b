#pragma once
// IInfinityLivesOffer: the infinite-lives bundle offer the restart and lives dialogs open when the
// player has no lives left or no free life today. The market binds it; without a binding the
// dialogs go on as if the offer closed at once without a purchase.
//
//   offer->ShowOffer("lives_equal_0");
//   if (auto model = offer->GetOffer()) c = model->OnDisposed.Subscribe(...);   // the offer closed
#include <memory>
#include <string>

#include "game/ui/vm/i_view_model.h"

namespace game {

class IInfinityLivesOffer {
 public:
  virtual ~IInfinityLivesOffer() = default;
  virtual void ShowOffer(const std::string& showReason) = 0;
  // The offer dialog's view model while it exists; null when none shows.
  virtual std::shared_ptr<IViewModel> GetOffer() const = 0;
};

}  // namespace game
