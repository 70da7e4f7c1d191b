#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/services/consent/gdpr_service.h"
#include "platform/di/container.h"

namespace game {

// Binds the terms and privacy links: GDPRSettings (content/settings/gdpr.json) for GDPRService only,
// and IGDPRService to GDPRService as a single.
class GDPRInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<GDPRSettings>().FromInstance(SettingsOf<GDPRSettings>(container)).WhenInjectedInto<GDPRService>();
    container.BindInterfacesTo<GDPRService, IGDPRService>().AsSingle();
  }
};

}  // namespace game
