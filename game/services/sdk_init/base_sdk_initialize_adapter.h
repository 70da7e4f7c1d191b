#pragma once
// BaseSDKInitializeAdapter: the shared half of every start-up adapter: the started flag, the actions waiting
// for it, and log lines tagged "[SDKIntegrator] [<AdapterLogTag>] ".
//
// A derived Initialize does its SDK calls and ends with SetIsInitialized(true), which runs the waiting
// actions in the order queued, forgets them, then logs "Adapter initialized". An action that throws is
// logged and the next still runs. An action queued while the waiting ones run (the flag is already set)
// runs at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/log_service.h"
#include "game/services/sdk_init/i_sdk_initialize_adapter.h"

namespace game {

class BaseSDKInitializeAdapter : public ISDKInitializeAdapter {
 public:
  explicit BaseSDKInitializeAdapter(std::shared_ptr<ILogService> logService);

  bool IsInitialized() const override { return _isInitialized; }
  void InvokeAfterInitialization(std::function<void()> action) override;
  virtual std::string AdapterLogTag() const = 0;

 protected:
  void SetIsInitialized(bool value);
  void Log(std::string_view message);
  void LogError(std::string_view message);

 private:
  std::shared_ptr<ILogService> _logService;
  bool _isInitialized = false;
  std::vector<std::function<void()>> _onInitAction;
};

}  // namespace game
