#pragma once
// IObservable: a value that tells when it was set. OnChanged has no arguments and is raised on every
// set, also when the value does not change.
//
//   auto lives = storage.Lives().GetData();                       // a saved count record
//   auto c = lives->OnChanged.Subscribe([&] { Refresh(); });      // keep c; unsubscribe on dispose
//   lives->SetLivesCount(lives->LivesCount());                    // raises: every set does
//
// Implemented by the stored values (FastData<T>, StorageData<T>), Value<T> and the saved count
// records. Interfaces that extend it derive virtually, so a class reaching it twice has one event.
// Handlers run synchronously on the main thread inside the set and may set again.
#include "platform/base/event.h"

namespace game {

class IObservable {
 public:
  virtual ~IObservable() = default;
  platform::Event<> OnChanged;
};

}  // namespace game
