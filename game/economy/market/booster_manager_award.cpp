/*
 * Translates the payload class of a market booster item into the BoosterType that BoosterManager
 * stocks, passing reason and Count through unchanged.
 */
#include "game/economy/market/booster_manager_award.h"

#include <typeinfo>

#include "game/core/class_extensions.h"
#include "game/economy/market/booster_payloads.h"
#include "platform/base/exceptions.h"

namespace game {

BoosterManagerAward::BoosterManagerAward(std::shared_ptr<BoosterManager> boosterManager)
    : _boosterManager(ClassExtensions::ThrowIfNull(boosterManager)) {}

void BoosterManagerAward::Award(const std::string& reason, const BoosterProduct& booster) {
  // The null test has to come first, because typeid evaluates *booster.Data to find its runtime
  // class; an item without a payload thus ends in the throw below.
  if (booster.Data && typeid(*booster.Data) == typeid(HelpFindData)) {
    _boosterManager->Award(reason, BoosterType::HelpFind, booster.Count);
  } else if (booster.Data && typeid(*booster.Data) == typeid(AddTimeData)) {
    _boosterManager->Award(reason, BoosterType::AddTime, booster.Count);
  } else {
    throw platform::ArgumentNullException("BoosterProduct.Data");
  }
}

}  // namespace game
