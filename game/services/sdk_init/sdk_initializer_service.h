#pragma once
// SDKInitializerService: holds the start-up adapters by concrete type, in binding order, and starts them
// all on InitializeAdapters (each adapter starts its SDK once, however often this is called).
//
// An adapter whose Initialize throws is logged with its tag and the next adapter still starts: the consent
// gate's later steps rely on this call returning. Two adapters of one concrete type are a binding mistake
// (ArgumentException naming the type).
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/core/log_service.h"
#include "game/services/sdk_init/i_sdk_initializer_service.h"
#include "platform/di/deps.h"

namespace game {

class SDKInitializerService final : public ISDKInitializerService {
 public:
  using Inject = platform::di::Deps<platform::di::All<ISDKInitializeAdapter>, ILogService>;
  SDKInitializerService(std::vector<std::shared_ptr<ISDKInitializeAdapter>> adapters,
                        std::shared_ptr<ILogService> logService);

  void InitializeAdapters() override;
  bool IsInitialized() const override;

 protected:
  std::shared_ptr<ISDKInitializeAdapter> FindAdapter(std::type_index type) const override;

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<ISDKInitializeAdapter>>> _adapters;
  std::shared_ptr<ILogService> _logService;
  bool _initializeCalled = false;
};

}  // namespace game
