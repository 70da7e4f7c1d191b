#pragma once
// "video_ads_available", "video_ads_started", "video_ads_watch": one step of a full-screen ad, sent
// with the base parameters and at once (forced).
//
//   analytics->SendEvent(std::make_shared<VideoAdsAnalyticEvent>(VideoAdsEventType::Watch, "rewarded",
//                                                                "add_time", "watched", true), true);
#include <string>

#include "game/services/analytics/analytic_event.h"

namespace game {

enum class VideoAdsEventType { Available = 0, Started = 1, Watch = 2 };

class VideoAdsAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  // Parameters in order: ad_type, placement, result, connection.
  VideoAdsAnalyticEvent(VideoAdsEventType eventType, std::string adType, std::string placement, std::string result,
                        bool connection);

  std::string Name() const override { return _name; }
  bool IsForcedSend() const override { return true; }
  AnalyticParameters Parameters() const override { return _parameters; }

  // Throws std::out_of_range "Unsupported ads event type {0}" outside the enumeration ("eventType").
  static std::string GetNameByType(VideoAdsEventType eventType);

 private:
  std::string _name;
  AnalyticParameters _parameters;
};

}  // namespace game
