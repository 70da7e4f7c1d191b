#pragma once
// DiscountObserver: ticks every running sale once per second of game time and reports the ones that
// run out.
//
//   observer->AddObserver(sale);            // ticks from the next second; its time is drawn at once
//   auto c = observer->OnDiscountTimerOver.Subscribe([](SaleDiscount& sale) { ... });
//
// Every observed sale gets exactly one tick per second, also when another one ends during the pass:
// a sale that ends is removed first, then OnDiscountTimerOver(sale) is raised. Dispose drops the
// seconds tick. Lifetime: owned by the container. Main thread only.
#include <memory>
#include <unordered_map>

#include "game/core/containers/observer.h"
#include "game/core/tick/tickable_service.h"
#include "game/economy/market/sale_discount.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class DiscountObserver final : public Observer<std::shared_ptr<SaleDiscount>>,
                               public platform::di::IDisposable,
                               public platform::Trackable {
 public:
  using Inject = platform::di::Deps<TickableService>;
  // ArgumentNullException naming the missing collaborator's type.
  explicit DiscountObserver(std::shared_ptr<TickableService> tickableService);

  platform::Event<SaleDiscount&> OnDiscountTimerOver;

  void AddObserver(const std::shared_ptr<SaleDiscount>& sale) override;
  void RemoveObserver(const std::shared_ptr<SaleDiscount>& sale) override;
  void Dispose() override;

 private:
  void OnSecondsTick();
  void OnTimeOver(SaleDiscount& sale);

  std::shared_ptr<TickableService> _tickableService;
  platform::ScopedConnection _secondsTick;
  std::unordered_map<SaleDiscount*, platform::ScopedConnection> _timeOver;
};

}  // namespace game
