/*
 * Formats the amount labels of boosters and bonuses and the sale timer of a bundle.
 */
#include "game/economy/market/premium_products.h"

#include "game/core/time/time_utils.h"

namespace game {

std::string BoosterProduct::GetText() const { return "+" + std::to_string(Count); }

std::string GetBonusText(const BonusProduct& bonus) {
  // An infinite bonus shows its duration and ignores Count.
  if (bonus.IsInfinity) return "+" + TimeUtils::GetTimerFormatHMSShort(TimeSpan(bonus.EstimatedTime));
  return "+" + std::to_string(bonus.Count);
}

std::string BundleProduct::Time() const { return TimeUtils::GetTimerFormatHMS(DiscountEstimatedTime); }

}  // namespace game
