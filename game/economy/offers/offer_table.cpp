/*
 * Holds the fixed offer rows and looks them up by kind, dialog id or product id. The lookups hand
 * out references or pointers into one static array, so callers never own or free them.
 */
#include "game/economy/offers/offer_table.h"

namespace game {

// Rows must stay in OfferKind order, because Of and the named accessors use the position:
// NewbieSet has the value 3 and so reads the fourth row.
const std::array<OfferEntry, 6>& OfferTable::Entries() {
  static const std::array<OfferEntry, 6> entries{{
      {OfferKind::NoAds, "no_ads_offer_dialog", "no_ads", false},
      {OfferKind::InfinityLives, "infinite_lives_offer_dialog", "infinite_lives_bundle", true},
      {OfferKind::MoreHints, "more_hints_offer_dialog", "more_clues_bundle", true},
      {OfferKind::NewbieSet, "newbie_set_offer_dialog", "newbie_set_bundle", true},
      {OfferKind::SleuthPack, "sleuth_pack_offer_dialog", "sleuth_bundle", false},
      {OfferKind::DetectivePack, "detective_pack_offer_dialog", "detective_bundle", false},
  }};
  return entries;
}

const OfferEntry& OfferTable::Of(OfferKind kind) { return Entries()[static_cast<size_t>(kind)]; }

const OfferEntry* OfferTable::FindByDialogId(std::string_view dialogId) {
  for (const auto& entry : Entries()) {
    // Compares the text, not the pointers, because dialogId is a string_view.
    if (dialogId == entry.DialogId) return &entry;
  }
  return nullptr;
}

const OfferEntry* OfferTable::FindByProductId(std::string_view productId) {
  for (const auto& entry : Entries()) {
    if (productId == entry.ProductId) return &entry;
  }
  return nullptr;
}

}  // namespace game
