/*
 * Binds one EngineLogService behind ILogService; AsSingle makes every resolver of the interface in
 * the container share that instance.
 */
#pragma once
#include "game/core/log_service.h"
#include "platform/di/container.h"

namespace game {

class LogServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.BindInterfacesTo<EngineLogService, ILogService>().AsSingle();
  }
};

}  // namespace game
