/*
 * Builds the analytics event for one step of a video ad. The constructor turns the event type into
 * a name, then fills the parameter list that the getters hand out unchanged.
 */
#include "game/services/analytics/video_ads_analytic_event.h"

#include <stdexcept>

#include "game/services/analytics/events/event_names.h"
#include "game/services/analytics/events/event_parameters.h"
#include "platform/base/format.h"

namespace game {

// The name is resolved in the initializer list, so an unsupported type throws before any parameter
// is added.
VideoAdsAnalyticEvent::VideoAdsAnalyticEvent(VideoAdsEventType eventType, std::string adType, std::string placement,
                                             std::string result, bool connection)
    : _name(GetNameByType(eventType)) {
  _parameters.Add(EventParameters::AD_TYPE, std::move(adType));
  _parameters.Add(EventParameters::PLACEMENT, std::move(placement));
  _parameters.Add(EventParameters::RESULT, std::move(result));
  _parameters.Add(EventParameters::CONNECTION, connection);
}

std::string VideoAdsAnalyticEvent::GetNameByType(VideoAdsEventType eventType) {
  switch (eventType) {
    case VideoAdsEventType::Available: return EventNames::VIDEO_ADS_AVAILABLE;
    case VideoAdsEventType::Started: return EventNames::VIDEO_ADS_STARTED;
    case VideoAdsEventType::Watch: return EventNames::VIDEO_ADS_WATCH;
  }
  // Reached only for a value outside the enumeration: a cast 3 gives "Unsupported ads event type
  // 3".
  throw std::out_of_range(platform::Format("Unsupported ads event type {0} (Parameter 'eventType')",
                                           static_cast<int>(eventType)));
}

}  // namespace game
