#pragma once
// IAllLivesPurchase: the full lives refill bought in the market, which the lives dialog offers with no
// lives left. The market binds it; without a binding the refill button logs and does nothing.
#include <functional>

namespace game {

class IAllLivesPurchase {
 public:
  virtual ~IAllLivesPurchase() = default;
  // onSuccess runs after the lives were refilled; a failed or cancelled purchase never runs it.
  virtual void BuyAllLives(std::function<void()> onSuccess) = 0;
};

}  // namespace game
