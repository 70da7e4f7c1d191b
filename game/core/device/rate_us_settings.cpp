/*
 * Reads the three store links as plain text, each falling back to its default, without checking
 * that they are well-formed.
 */
#include "game/core/device/rate_us_settings.h"

namespace game {

RateUsSettings RateUsSettings::Read(platform::json::ObjectReader& reader) {
  RateUsSettings s;
  s.AndroidStoreURL = reader.Get<std::string>("AndroidStoreURL", s.AndroidStoreURL);
  s.EditorStoreURL = reader.Get<std::string>("EditorStoreURL", s.EditorStoreURL);
  s.IOSStoreURL = reader.Get<std::string>("IOSStoreURL", s.IOSStoreURL);
  reader.Finish();
  return s;
}

}  // namespace game
