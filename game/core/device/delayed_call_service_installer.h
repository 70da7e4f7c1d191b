#pragma once
// Binds DelayedCallService under IDelayedCallService, made on first use.
#include "game/core/device/delayed_call_service.h"
#include "platform/di/container.h"

namespace game {

class DelayedCallServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.BindInterfacesTo<DelayedCallService, IDelayedCallService>().AsSingle();
  }
};

}  // namespace game
