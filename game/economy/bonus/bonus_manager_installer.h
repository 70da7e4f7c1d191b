#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/economy/bonus/bonus_manager.h"
#include "game/economy/bonus/bonuses_settings.h"
#include "platform/di/container.h"

namespace game {

// Binds the infinite-lives bonus: its settings (BonusesSettings) as an instance and BonusManager,
// made at container build. BonusManager needs LivesService, bound by the lives installer.
class BonusManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    BindSettings<BonusesSettings>(container);
    container.Bind<BonusManager>().AsSingle().NonLazy();
  }
};

}  // namespace game
