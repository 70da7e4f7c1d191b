/*
 * Answers each show request by logging the placement name and reporting no reward before Show
 * returns.
 */
#include "game/ui/dialogs/level/rewarded_placement.h"

#include "platform/app/log.h"

namespace game {

void UnavailableRewardedPlacement::Show(const std::string& placement, RewardCallback callback) {
  platform::Log::Info("[RewardedPlacement] No rewarded ad is available for " + placement);
  // Calling an empty std::function would throw.
  if (callback) callback(false);
}

}  // namespace game
