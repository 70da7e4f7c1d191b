#pragma once
// SaleDiscount: the countdown of one timed sale over its saved record (storage::SaleData), one tick
// per second of game time. The kinds draw the time where the sale shows (UpdateUI).
//
//   sale->SecondsTick();   // RemainingTime - 1, never below 0; UpdateUI; at exactly 0, OnTimeOver(*sale)
//
// Changing RemainingTime changes the saved record, which the next save of the document stores.
// Main thread only.
#include <memory>

#include "game/core/storage/records/premium_market_data.h"
#include "platform/base/event.h"

namespace game {

class SaleDiscount {
 public:
  // ArgumentNullException "data" when there is no record.
  explicit SaleDiscount(std::shared_ptr<storage::SaleData> data);
  virtual ~SaleDiscount() = default;
  SaleDiscount(const SaleDiscount&) = delete;
  SaleDiscount& operator=(const SaleDiscount&) = delete;

  platform::Event<SaleDiscount&> OnTimeOver;

  const std::shared_ptr<storage::SaleData>& Data() const { return _data; }

  virtual void SecondsTick();
  virtual void UpdateUI() = 0;

 private:
  std::shared_ptr<storage::SaleData> _data;
};

}  // namespace game
