#pragma once
// IData<T>: one stored value behind a key, read and written as a whole, and observable.
//
//   void Show(IData<int32_t>& level) {
//     auto c = level.OnChanged.Subscribe([&] { Draw(level.Value()); });
//     level.SetValue(level.Value() + 1);   // writes, then raises OnChanged
//   }
//
// Value()/SetValue() are the property; GetData()/SetData() do the same work. Reads are not const:
// a FastData read of an absent key writes the default. Implementations: FastData<T> (its own
// preference key) and StorageData<T> (a key of a document map).
#include <string>

#include "game/core/storage/observable.h"

namespace game::storage {

template <typename T>
class IData : public virtual IObservable {
 public:
  virtual T Value() = 0;
  virtual void SetValue(const T& value) = 0;
  virtual const std::string& GetKey() const = 0;
  virtual T GetData() = 0;
  virtual void SetData(const T& value) = 0;
};

}  // namespace game::storage
