#pragma once
// A scripted remote-config adapter and a small typed setting for the remote configuration's tests.
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/services/remote_config/i_default_config.h"
#include "game/services/remote_config/i_remote_config_adapter.h"
#include "platform/async/task_completion_source.h"

namespace game::testing {

struct PaceConfig final : BaseRemoteConfig {
  static constexpr const char* kTypeName = "PaceConfig";
  void ReadJson(const nlohmann::json& json) override {
    BaseRemoteConfig::ReadJson(json);
    Seconds = json.at("Seconds").get<int>();
  }
  int Seconds = 0;
};

inline std::shared_ptr<PaceConfig> Pace(int seconds) {
  auto config = std::make_shared<PaceConfig>();
  config->Seconds = seconds;
  return config;
}

class FixedDefault final : public IDefaultConfig {
 public:
  FixedDefault(std::shared_ptr<const BaseRemoteConfig> config, const RemoteConfigType& type, bool priority)
      : _config(std::move(config)), _type(type), _priority(priority) {}
  bool IsPriority() const override { return _priority; }
  const RemoteConfigType& Type() const override { return _type; }
  std::shared_ptr<const BaseRemoteConfig> Config() const override { return _config; }

 private:
  std::shared_ptr<const BaseRemoteConfig> _config;
  const RemoteConfigType& _type;
  bool _priority;
};

// Start-up answers come from `inits` ("ok", "fail", "throw", "pending"), the last repeating; loads read
// `values` (key to JSON text) at once, or stay pending when `pendingLoads`.
class ScriptedAdapter final : public IRemoteConfigAdapter {
 public:
  explicit ScriptedAdapter(std::string name = "ScriptedAdapter", std::deque<std::string> inits = {"ok"})
      : inits(std::move(inits)), _name(std::move(name)) {}

  std::string AdapterType() const override { return _name; }
  platform::async::Task<AdapterInitState> AsyncInit(platform::async::CancellationToken) override {
    ++initCalls;
    const std::string next = inits.front();
    if (inits.size() > 1) inits.pop_front();
    if (next == "throw") throw std::runtime_error("adapter start broke");
    if (next == "pending") return pendingInit.GetTask();
    return platform::async::Task<AdapterInitState>::FromResult(next == "ok" ? AdapterInitState::Success
                                                                            : AdapterInitState::Failure);
  }
  platform::async::Task<std::shared_ptr<BaseRemoteConfig>> AsyncLoadConfig(const RemoteConfigType& type,
                                                                           const std::string& configName,
                                                                           ErrorSink onError,
                                                                           platform::async::CancellationToken) override {
    loads.push_back(configName);
    if (pendingLoads) return pendingLoad.GetTask();
    const auto found = values.find(configName);
    try {
      if (found == values.end()) throw std::runtime_error("No remote value for '" + configName + "'");
      auto config = type.make();
      config->ReadJson(nlohmann::json::parse(found->second));
      config->RawData = found->second;
      return platform::async::Task<std::shared_ptr<BaseRemoteConfig>>::FromResult(config);
    } catch (...) {
      onError(std::current_exception());
      return platform::async::Task<std::shared_ptr<BaseRemoteConfig>>::FromResult(nullptr);
    }
  }
  void Dispose() override { ++disposed; }

  std::deque<std::string> inits;
  std::map<std::string, std::string> values;
  bool pendingLoads = false;
  platform::async::TaskCompletionSource<AdapterInitState> pendingInit;
  platform::async::TaskCompletionSource<std::shared_ptr<BaseRemoteConfig>> pendingLoad;
  int initCalls = 0;
  int disposed = 0;
  std::vector<std::string> loads;

 private:
  std::string _name;
};

}  // namespace game::testing
