#pragma once
// IOfferDialogs: how the offer services open and close their dialogs, which the ui side builds.
//
//   dialogs->ShowOfferDialog(OfferKind::InfinityLives, "lives_equal_1");   // opens (or re-shows) it
//   dialogs->HideOfferDialog(OfferKind::InfinityLives);                     // closes the one it opened
//   dialogs->ShowPlayOfferDialog(PlayOfferKind::Regular);
//
// HideOfferDialog and IsOfferDialogOpen know only a dialog that has not disposed itself yet.
#include <string>

#include "game/economy/offers/offer_table.h"

namespace game {

enum class PlayOfferKind { Regular, HiddenStuff };

class IOfferDialogs {
 public:
  virtual ~IOfferDialogs() = default;
  virtual void ShowOfferDialog(OfferKind kind, const std::string& showReason) = 0;
  virtual void HideOfferDialog(OfferKind kind) = 0;
  virtual bool IsOfferDialogOpen(OfferKind kind) const = 0;
  virtual void ShowPlayOfferDialog(PlayOfferKind kind) = 0;
};

}  // namespace game
