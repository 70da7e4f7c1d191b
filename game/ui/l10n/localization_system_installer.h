#pragma once
#include "game/ui/l10n/localization_service.h"
#include "game/ui/l10n/localization_system.h"
#include "platform/di/container.h"

namespace game {

class LocalizationSystemInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<LocalizationSystem>().AsSingle().NonLazy();
    container.Bind<LocalizationService>().AsSingle().NonLazy();
  }
};

}  // namespace game
