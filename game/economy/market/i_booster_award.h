#pragma once
// IBoosterAward: how a market grant adds boosters to the player's stock (BoosterManagerAward: through
// the booster manager).
#include <string>

#include "game/economy/market/premium_products.h"

namespace game {

class IBoosterAward {
 public:
  virtual ~IBoosterAward() = default;
  // Adds booster.Count of its kind. A payload of no known kind, or none: ArgumentNullException.
  virtual void Award(const std::string& reason, const BoosterProduct& booster) = 0;
};

}  // namespace game
