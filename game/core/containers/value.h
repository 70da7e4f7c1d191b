#pragma once
// Value<T>: an observable single value; a level's counters are Value<int>.
//
//   Value<int> found(0);                               // stored, nothing raised
//   auto c = found.OnChanged.Subscribe([&] { Show(found.CurrentValue()); });
//   found.SetCurrentValue(3);                          // raises OnChanged
//   found.SetCurrentValue(3);                          // raises it again: every set does
//
// IReadOnly<T> is what readers hold, IValue<T> what writers hold. Both share the one OnChanged of
// IObservable. Main thread only; a handler may set the value again (it then runs again).
#include <utility>

#include "game/core/storage/observable.h"

namespace game {

template <typename T>
class IReadOnly : public virtual IObservable {
 public:
  virtual T CurrentValue() const = 0;
};

template <typename T>
class IValue : public virtual IReadOnly<T> {
 public:
  virtual void SetCurrentValue(T value) = 0;
};

template <typename T>
class Value : public IValue<T> {
 public:
  explicit Value(T initial = T{}) : _value(std::move(initial)) {}

  T CurrentValue() const override { return _value; }
  void SetCurrentValue(T value) override {
    _value = std::move(value);
    this->OnChanged.Raise();
  }

 private:
  T _value;
};

}  // namespace game
