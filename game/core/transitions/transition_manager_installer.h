/*
 * Binds the loading view and the transition manager as single instances. The view comes from its
 * own Create function and is made eagerly, while the manager is left to be made on request.
 */
#pragma once
#include "game/core/transitions/transition_manager.h"
#include "game/ui/loading/infinity_loading.h"
#include "platform/di/container.h"

namespace game {

class TransitionManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<InfinityLoading>().FromMethod([](platform::di::Container&) { return InfinityLoading::Create(); })
        .AsSingle()
        .NonLazy();
    container.Bind<TransitionManager>().AsSingle();
  }
};

}  // namespace game
