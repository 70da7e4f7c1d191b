#pragma once
// ABTestsEventSender: one "ab_group" event per A/B change ("add" for the new group, "remove" for the
// old one), base parameters applied. Made at container build, before the service can change anything.
#include <memory>
#include <string>

#include "game/services/ab_tests/ab_tests_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class ABTestsEventSender final : public platform::di::IDisposable, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<IAnalyticsService, ABTestsService>;
  ABTestsEventSender(std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<ABTestsService> abTestsService);
  ~ABTestsEventSender() override;

  void Dispose() override;

 private:
  void SendAddInfo(const std::string& test);
  void SendRemoveInfo(const std::string& test);

  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<ABTestsService> _abTestsService;
  platform::Connection _added;
  platform::Connection _removed;
  bool _subscribed = false;
};

}  // namespace game
