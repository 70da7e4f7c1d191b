#pragma once
// OpenWindowAnalyticEvent: "open_window" {tab_id, reason}, sent with the base parameters when the
// player opens a menu tab or a window.
//
//   analytics->SendEvent(std::make_shared<OpenWindowAnalyticEvent>("regular_tab", "user"), true);
#include <string>

#include "game/services/analytics/analytic_event.h"
#include "game/services/analytics/events/event_parameters.h"

namespace game {

class OpenWindowAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  static constexpr const char* kReasonUser = EventParameters::USER;

  OpenWindowAnalyticEvent(std::string tabId, std::string reason);

  std::string Name() const override;
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

  const std::string& TabId() const { return _tabId; }
  const std::string& Reason() const { return _reason; }

 private:
  std::string _tabId;
  std::string _reason;
  AnalyticParameters _parameters;
};

}  // namespace game
