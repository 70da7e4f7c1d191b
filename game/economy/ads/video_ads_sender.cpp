/*
 * Builds one analytics event per call from the sender's ad type, the caller's step, placement and
 * result, and the connection state.
 */
#include "game/economy/ads/video_ads_sender.h"

#include "game/core/class_extensions.h"

namespace game {

VideoAdsSender::VideoAdsSender(std::shared_ptr<IAnalyticsService> analyticsService,
                               std::shared_ptr<IEthernetService> ethernetService, std::string adType)
    : _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _ethernetService(ClassExtensions::ThrowIfNull(ethernetService)),
      _adType(std::move(adType)) {}

void VideoAdsSender::Send(VideoAdsEventType type, const std::string& placement, const std::string& result) const {
  // Connectivity is read anew at each send, so the events of one show can differ in it.
  _analyticsService->SendEvent(
      std::make_shared<VideoAdsAnalyticEvent>(type, _adType, placement, result, _ethernetService->IsConnected()), true);
}

}  // namespace game
