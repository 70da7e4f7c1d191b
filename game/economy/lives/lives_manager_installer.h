#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/economy/lives/lives_first_launch_writer.h"
#include "game/economy/lives/lives_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/economy/lives/lives_settings.h"
#include "platform/di/container.h"

namespace game {

// Binds lives and their refill: its settings (LivesSettings, content/settings/lives.json) as an
// instance, which the saved records of a new player read (LivesFirstLaunchWriter); LivesManager,
// made at container build, with its steps; and the lives service. LivesManager needs INTPService,
// bound by the network-time installer, which runs later in the composition root: bindings are
// resolved at Build, not here.
class LivesManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    BindSettings<LivesSettings>(container);
    container.BindInterfacesTo<LivesFirstLaunchWriter, IFirstLaunchWriter>().AsSingle();
    container
        .BindInterfacesAndSelfTo<LivesManager, platform::di::IInitializable, platform::di::ITickable,
                                 platform::di::IDisposable>()
        .AsSingle()
        .NonLazy();
    container.Bind<LivesService>().AsSingle();
  }
};

}  // namespace game
