#pragma once
// VideoAdsSender: the video-ads analytics steps of one full-screen placement, each with the ad type, the
// placement, the result and whether the internet service reports a connection as it is sent.
//
//   VideoAdsSender sender(analytics, ethernet, "rewarded");
//   sender.Send(VideoAdsEventType::Available, "add_time", "not_available");
#include <memory>
#include <string>

#include "game/core/device/i_ethernet_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/analytics/video_ads_analytic_event.h"

namespace game {

class VideoAdsSender {
 public:
  static constexpr const char* AD_INTERSTITIAL = "interstitial";
  static constexpr const char* AD_REWARDED = "rewarded";
  static constexpr const char* SUCCESS = "success";
  static constexpr const char* NOT_AVAILABLE = "not_available";
  static constexpr const char* START = "start";
  static constexpr const char* WATCHED = "watched";
  static constexpr const char* CLICKED = "clicked";
  static constexpr const char* CANCELED = "canceled";

  VideoAdsSender(std::shared_ptr<IAnalyticsService> analyticsService, std::shared_ptr<IEthernetService> ethernetService,
                 std::string adType);

  void Send(VideoAdsEventType type, const std::string& placement, const std::string& result) const;

 private:
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<IEthernetService> _ethernetService;
  std::string _adType;
};

}  // namespace game
