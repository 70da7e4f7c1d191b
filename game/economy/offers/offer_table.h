#pragma once
// OfferTable: the six bundle offers, each with the analytics id of its dialog, the catalogue id of
// its bundle and whether the main tab keeps a widget for it once declined.
//
//   const OfferEntry& entry = OfferTable::InfinityLives();
//   entry.DialogId;    // "infinite_lives_offer_dialog"
//   entry.ProductId;   // "infinite_lives_bundle"
//   OfferTable::FindByDialogId("no_ads_offer_dialog");    // null when no entry has it
//
// The ui side maps each Kind to its dialog and widget view models (IOfferDialogs).
#include <array>
#include <string_view>

namespace game {

enum class OfferKind { NoAds, InfinityLives, MoreHints, NewbieSet, SleuthPack, DetectivePack };

struct OfferEntry {
  OfferKind Kind;
  const char* DialogId;
  const char* ProductId;
  bool HasWidget;
};

class OfferTable {
 public:
  static const OfferEntry& NoAds() { return Entries()[0]; }
  static const OfferEntry& InfinityLives() { return Entries()[1]; }
  static const OfferEntry& MoreHints() { return Entries()[2]; }
  static const OfferEntry& NewbieSet() { return Entries()[3]; }
  static const OfferEntry& SleuthPack() { return Entries()[4]; }
  static const OfferEntry& DetectivePack() { return Entries()[5]; }

  static const std::array<OfferEntry, 6>& Entries();
  static const OfferEntry& Of(OfferKind kind);
  static const OfferEntry* FindByDialogId(std::string_view dialogId);
  static const OfferEntry* FindByProductId(std::string_view productId);
};

}  // namespace game
