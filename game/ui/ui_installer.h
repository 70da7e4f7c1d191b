#pragma once
#include "game/ui/view_builder.h"
#include "game/ui/views/view_dialog_service.h"
#include "game/ui/ux/ux_service.h"
#include "platform/di/container.h"

namespace game {

class UIInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<ViewBuilder>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ViewDialogService, IDialogsShowState>().AsSingle();
    container.Bind<UXService>().AsSingle();
  }
};

}  // namespace game
