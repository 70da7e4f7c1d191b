/*
 * Runs the action before returning and ignores the other arguments; an empty function is skipped.
 */
#include "game/economy/ads/interstitial_service.h"

namespace game {

void InterstitialService::ProvideActionThroughAd(const std::string&, bool, const std::function<void()>& action, bool,
                                                 bool) {
  if (action) action();
}

}  // namespace game
