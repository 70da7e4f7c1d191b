#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/lives/lives_settings.h"
#include "platform/di/container.h"

namespace game {

// Binds lives and their refill: its settings (LivesSettings, content/settings/lives.json) as an
// instance, which the saved records of a new player read, and the lives service.
class LivesManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    BindSettings<LivesSettings>(container);
    container.Bind<LivesService>().AsSingle();
  }
};

}  // namespace game
