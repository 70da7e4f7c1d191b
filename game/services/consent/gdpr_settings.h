#pragma once
// GDPRSettings: the terms and privacy pages the privacy and settings dialogs link to
// (content/settings/gdpr.json).
#include <string>

#include "platform/json/object_reader.h"

namespace game {

struct GDPRSettings {
  static constexpr const char* kContentKey = "settings/gdpr";

  std::string TermsLink;
  std::string PrivacyLink;

  static GDPRSettings Read(platform::json::ObjectReader& reader);
};

}  // namespace game
