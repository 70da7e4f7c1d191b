#pragma once
// Binds the transition manager, made on first use. The loading view it drives (ILoadingView) is
// bound by the user interface before it.
#include "game/core/transitions/transition_manager.h"
#include "platform/di/container.h"

namespace game {

class TransitionManagerInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<TransitionManager>().AsSingle();
  }
};

}  // namespace game
