#pragma once
// OfferSettings: content/settings/offers.json, the thresholds of the two play offers.
//
//   {"MinStaffLevelForRegularOffer": 7, "MinStarsForStuffOffer": 5}
//
// Absent members keep the code defaults; unknown members fail the load with file and path.
#include <cstdint>

#include "platform/json/object_reader.h"

namespace game {

struct OfferSettings {
  static constexpr const char* kContentKey = "settings/offers";

  // The regular offer needs more completed hidden-stuff levels than this.
  int32_t MinStaffLevelForRegularOffer = 7;
  int32_t MinStarsForStuffOffer = 5;

  static OfferSettings Read(platform::json::ObjectReader& reader) {
    OfferSettings s;
    s.MinStaffLevelForRegularOffer = reader.Get<int32_t>("MinStaffLevelForRegularOffer", s.MinStaffLevelForRegularOffer);
    s.MinStarsForStuffOffer = reader.Get<int32_t>("MinStarsForStuffOffer", s.MinStarsForStuffOffer);
    reader.Finish();
    return s;
  }
};

}  // namespace game
