#pragma once
// RemoteConfigInitializer: the game's start of remote configuration, in the initialise phase and
// before the consent gate: the "group" alias of the A/B group, every bound shipped default in binding
// order, the "Init config info" log of each attempt, then the adapters' start-up. Once started it
// preloads each default's type and runs the actions that waited for it.
//
//   initializer->InvokeAfterInitialization([] { ... });   // at once when started, else queued
//
// Waiting actions run in the order queued; one queued while they run (by another) still runs in the
// same pass; one that throws is logged and the next still runs. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "game/services/remote_config/i_default_config.h"
#include "game/services/remote_config/remote_config_service.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class RemoteConfigInitializer final : public platform::di::IInitializable,
                                      public platform::di::IDisposable,
                                      public platform::Trackable {
 public:
  using Inject = platform::di::Deps<platform::di::All<IDefaultConfig>, RemoteConfigService>;
  RemoteConfigInitializer(std::vector<std::shared_ptr<IDefaultConfig>> defaultConfigs,
                          std::shared_ptr<RemoteConfigService> configService);

  void Initialize() override;
  void Dispose() override;
  void InvokeAfterInitialization(std::function<void()> action);

 private:
  void OnInitCallback(RemoteConfigService& service);

  std::vector<std::shared_ptr<IDefaultConfig>> _defaultConfigs;
  std::shared_ptr<RemoteConfigService> _configService;
  std::vector<std::function<void()>> _onInitAction;
  platform::Connection _initInfo;
};

}  // namespace game
