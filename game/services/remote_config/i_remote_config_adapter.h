#pragma once
// IRemoteConfigAdapter: one source of remote values (the back-end SDK's remote configuration).
//
//   AdapterInitState state = co_await adapter->AsyncInit(token);         // started, or try again later
//   auto config = co_await adapter->AsyncLoadConfig(type, "group", sink, token);   // null: nothing
//
// AsyncLoadConfig hands every error met on the way to the sink and answers null. Lookups do not wait
// on the main thread: a load that has not completed when its call returns counts as no answer.
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "game/services/remote_config/base_remote_config.h"
#include "game/services/remote_config/remote_config_type.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"

namespace game {

enum class AdapterInitState { None = 0, Success = 1, Failure = 2 };
enum class ConfigLoadType { Sequential = 0, Parallel = 1 };

const char* AdapterInitStateName(AdapterInitState state);

class IRemoteConfigAdapter {
 public:
  using ErrorSink = std::function<void(std::exception_ptr)>;

  virtual ~IRemoteConfigAdapter() = default;
  // The adapter's type name, as the "Init config info" lines show it.
  virtual std::string AdapterType() const = 0;
  virtual platform::async::Task<AdapterInitState> AsyncInit(platform::async::CancellationToken token) = 0;
  virtual platform::async::Task<std::shared_ptr<BaseRemoteConfig>> AsyncLoadConfig(
      const RemoteConfigType& type, const std::string& configName, ErrorSink onError,
      platform::async::CancellationToken token) = 0;
  virtual void Dispose() = 0;
};

// One start-up attempt of one adapter.
struct AdapterInitInfo {
  std::string AdapterType;
  AdapterInitState State = AdapterInitState::None;
  std::exception_ptr Exception;
};

struct RemoteConfigSettings {
  int32_t AdaptersInitInterval = 5000;  // ms of real time between start-up attempts
  ConfigLoadType LoadType = ConfigLoadType::Parallel;
};

}  // namespace game
