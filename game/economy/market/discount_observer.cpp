/*
 * Forwards the seconds tick to each observed sale and turns a sale's own time-over event into
 * removal followed by OnDiscountTimerOver. The observer list and the _timeOver subscriptions,
 * keyed by sale address, change together on add and remove.
 */
#include "game/economy/market/discount_observer.h"

#include <algorithm>
#include <vector>

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"

namespace game {

DiscountObserver::DiscountObserver(std::shared_ptr<TickableService> tickableService)
    : _tickableService(ClassExtensions::ThrowIfNull(tickableService)) {
  _secondsTick = _tickableService->OnSecondsTick.Subscribe(platform::BindWeak(this, &DiscountObserver::OnSecondsTick));
}

void DiscountObserver::AddObserver(const std::shared_ptr<SaleDiscount>& sale) {
  if (!sale) return;
  // Assigning by key replaces an earlier subscription, so a sale added twice still has one
  // time-over handler.
  _timeOver[sale.get()] = sale->OnTimeOver.Subscribe(platform::BindWeak(this, &DiscountObserver::OnTimeOver));
  Observer::AddObserver(sale);
  sale->UpdateUI();
}

void DiscountObserver::RemoveObserver(const std::shared_ptr<SaleDiscount>& sale) {
  // The argument may refer to an element of the observer list itself; this copy keeps the sale and
  // the reference valid while both entries are removed.
  const auto kept = sale;
  if (kept) _timeOver.erase(kept.get());
  Observer::RemoveObserver(kept);
}

void DiscountObserver::Dispose() {
  _secondsTick.Disconnect();
  _timeOver.clear();
}

void DiscountObserver::OnSecondsTick() {
  // A snapshot: a sale that ends mid-pass leaves the list without the next one missing its tick.
  const std::vector<std::shared_ptr<SaleDiscount>> sales = Observers();
  for (const auto& sale : sales) sale->SecondsTick();
}

void DiscountObserver::OnTimeOver(SaleDiscount& sale) {
  const auto& observers = Observers();
  // The event passes a plain reference, so the owning pointer is looked up by address; a sale no
  // longer listed raises nothing.
  const auto found = std::find_if(observers.begin(), observers.end(), [&](const auto& s) { return s.get() == &sale; });
  if (found == observers.end()) return;
  // Holds the sale alive through the raise, after the list has let go of it.
  const auto ended = *found;
  RemoveObserver(ended);
  OnDiscountTimerOver.Raise(*ended);
}

}  // namespace game
