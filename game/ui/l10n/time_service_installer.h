/*
 * Binds TimeService as a non-lazy single, because its constructor does the work and needs no
 * caller.
 */
#pragma once
#include "game/ui/l10n/time_service.h"
#include "platform/di/container.h"

namespace game {

class TimeServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<TimeService>().AsSingle().NonLazy();
  }
};

}  // namespace game
