#pragma once
// BonusProduct: one bonus item of a market product (a bundle or a bonus pack): what it grants and how
// much of it. BonusManager::Award grants it.
//
//   BonusProduct bonus{.Data = std::make_shared<InfinityLivesData>(), .EstimatedTime = 600};
//   bonusManager->Award(LivesReasons::IAP, bonus);     // ten minutes of infinite lives, lives refilled
#include <cstdint>
#include <memory>

#include "game/economy/bonus/bonus_payloads.h"

namespace game {

struct BonusProduct {
  bool IsInfinity = true;
  std::shared_ptr<const BonusData> Data;
  int32_t Count = 1;
  int32_t EstimatedTime = 300;  // seconds of infinite lives
};

}  // namespace game
