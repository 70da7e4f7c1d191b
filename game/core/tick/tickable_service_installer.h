/*
 * Binds the clock as one shared instance, created eagerly so that it ticks before anything asks
 * for it.
 */
#pragma once
#include "game/core/tick/tickable_service.h"
#include "platform/di/container.h"

namespace game {

class TickableServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<TickableService>().AsSingle().NonLazy();
  }
};

}  // namespace game
