/*
 * Keeps the player's test groups in a map that is loaded from fast data once and written back
 * whole after each change. Initialize also queues the remote configuration step, which runs
 * through SetAbTestByConfig into AddABTest, the one place that changes the map after loading.
 */
#include "game/services/ab_tests/ab_tests_service.h"

#include <exception>

#include "game/core/class_extensions.h"
#include "game/services/ab_tests/ab_tests_group_config.h"
#include "game/services/remote_config/log_remote_config.h"
#include "game/services/remote_config/remote_config_extensions.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"

namespace game {

ABTestsService::ABTestsService(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                               std::shared_ptr<RemoteConfigService> remoteConfigService,
                               std::shared_ptr<RemoteConfigInitializer> remoteConfigInitializer)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _remoteConfigService(ClassExtensions::ThrowIfNull(remoteConfigService)),
      _remoteConfigInitializer(ClassExtensions::ThrowIfNull(remoteConfigInitializer)) {}

void ABTestsService::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  // With nothing saved yet the map starts empty, so the first configured group takes the "Added"
  // path of AddABTest and raises no OnRemoved.
  _abTests = _gamePlayDataService->GameFastData()->ABTestsParams()->GetData().ABTests().value_or(storage::ABTestGroups{});
  _remoteConfigInitializer->InvokeAfterInitialization(platform::BindWeak(this, [](ABTestsService& service) {
    // Contained here: the start-up's other waiting actions still run.
    try {
      service.SetAbTestByConfig();
    } catch (...) {
      LogRemoteConfig::LogExceptions({std::current_exception()});
    }
  }));
}

std::string ABTestsService::GetABTests() {
  // Loads the saved groups for a caller that asks before Initialize has run; the flag then turns
  // the later call into a no-op.
  Initialize();
  std::string joined;
  for (const auto& [key, group] : _abTests) {
    if (!joined.empty()) joined += "/";
    joined += key + ":" + group;
  }
  return joined;
}

void ABTestsService::SetAbTestByConfig() {
  const auto config = GetConfigOrException<ABTestsGroupConfig>(*_remoteConfigService);
  AddABTest(ABTestsConstants::SOURCE, ABTestsConstants::GROUP, config->Name);
}

void ABTestsService::AddABTest(const std::string& source, const std::string& name, const std::string& group) {
  const std::string key = source + ":" + name;
  const auto found = _abTests.find(key);
  if (found != _abTests.end()) {
    if (found->second == group) return;
    const std::string old = found->second;
    platform::Log::Info("[ABTestService] Changed test:" + key + " old:" + old + " new:" + group);
    // Raised while the map still holds the old group: in a change from B to C, a handler that
    // calls GetABTests here still reads B.
    OnRemoved.Raise(key + ":" + old);
    // Looked up again: a handler may have changed the map.
    _abTests[key] = group;
  } else {
    platform::Log::Info("[ABTestService] Added test:" + key + " value:" + group);
    _abTests[key] = group;
  }
  // Saved before OnAdded, so its handlers find the new group both in memory and in the stored
  // data.
  _gamePlayDataService->GameFastData()->ABTestsParams()->SetData(storage::ABTestsData(_abTests));
  OnAdded.Raise(key + ":" + group);
}

}  // namespace game
