#pragma once
// BaseAdapter: the shared half of the analytics adapters: log lines tagged
// "[AnalyticAdapters] [<AdapterLogTag>] ". Adapters are Trackable so their waiting callbacks can hold a
// weak handle instead of `this`.
#include <memory>
#include <string>
#include <string_view>

#include "game/core/log_service.h"
#include "game/services/analytics/i_analytics_adapter.h"
#include "platform/base/ref.h"

namespace game {

class BaseAdapter : public IAnalyticsAdapter, public platform::Trackable {
 public:
  explicit BaseAdapter(std::shared_ptr<ILogService> logService);
  virtual std::string AdapterLogTag() const = 0;

 protected:
  void Log(std::string_view message);

 private:
  std::shared_ptr<ILogService> _logService;
};

}  // namespace game
