/*
 * Reads the two legal links from the settings and opens them on request. Both public methods go
 * through Open, so the offline rule is kept in one place.
 */
#include "game/services/consent/gdpr_service.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/app/open_url.h"

namespace game {

GDPRSettings GDPRSettings::Read(platform::json::ObjectReader& reader) {
  GDPRSettings s;
  // The field's current value is passed as the fallback for the setting.
  s.TermsLink = reader.Get<std::string>("TermsLink", s.TermsLink);
  s.PrivacyLink = reader.Get<std::string>("PrivacyLink", s.PrivacyLink);
  reader.Finish();
  return s;
}

GDPRService::GDPRService(std::shared_ptr<GDPRSettings> settings, std::shared_ptr<NetworkProfile> profile)
    : _settings(ClassExtensions::ThrowIfNull(settings)), _profile(ClassExtensions::ThrowIfNull(profile)) {}

void GDPRService::OpenTermsOfService() { Open(_settings->TermsLink); }

void GDPRService::OpenPrivacyPolicy() { Open(_settings->PrivacyLink); }

void GDPRService::Open(const std::string& link) const {
  // The profile is read on each call, so a change to its offline flag applies to the next link.
  if (_profile->offline) {
    platform::Log::Info("[GDPRService] Offline profile, the link is not opened: " + link);
    return;
  }
  platform::app::OpenURL(link);
}

}  // namespace game
