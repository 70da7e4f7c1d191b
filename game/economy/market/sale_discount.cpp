/*
 * Runs a sale's countdown on its saved record.
 */
#include "game/economy/market/sale_discount.h"

#include <algorithm>

#include "platform/base/exceptions.h"

namespace game {

SaleDiscount::SaleDiscount(std::shared_ptr<storage::SaleData> data) : _data(std::move(data)) {
  if (!_data) throw platform::ArgumentNullException("data");
}

void SaleDiscount::SecondsTick() {
  // The clamp stores exactly 0, so the equality test below holds: 0.4 becomes max(-0.6, 0) = 0.
  _data->RemainingTime = std::max(_data->RemainingTime - 1.0f, 0.0f);
  UpdateUI();
  if (_data->RemainingTime == 0.0f) OnTimeOver.Raise(*this);
}

}  // namespace game
