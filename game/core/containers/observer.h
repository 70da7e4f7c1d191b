#pragma once
// Observer<T>: an observable list that takes anything, duplicates included. Services that keep
// listeners (pause, discounts, localisation, view elements) derive from it.
//
//   Observer<std::shared_ptr<IPauseable>> pauseables;
//   pauseables.AddObserver(level);          // onItemAdded(level), then onCollectionChanged
//   pauseables.AddObserver(level);          // a second entry, the events again
//   pauseables.RemoveObserver(level);       // drops the first entry; onItemRemoved(level), onCollectionChanged
//   pauseables.RemoveObserver(other);       // not there: the same two events all the same
//
// Events run synchronously after the change; a handler may add or remove observers and gets its
// own copy of the item. A class that overrides one of the two operations keeps the other as is.
// Main thread only; nothing is locked.
#include <algorithm>
#include <vector>

#include "platform/base/event.h"

namespace game {

template <typename T>
class Observer {
 public:
  Observer() = default;
  virtual ~Observer() = default;
  Observer(const Observer&) = delete;
  Observer& operator=(const Observer&) = delete;

  // The observers in the order they were added.
  const std::vector<T>& Observers() const { return _observers; }

  virtual void AddObserver(const T& item) {
    const T added = item;
    _observers.push_back(added);
    onItemAdded.Raise(added);
    onCollectionChanged.Raise();
  }

  virtual void RemoveObserver(const T& item) {
    // The argument may be a reference into the list; keep the value alive past the erase.
    const T removed = item;
    if (auto it = std::find(_observers.begin(), _observers.end(), removed); it != _observers.end()) {
      _observers.erase(it);
    }
    onItemRemoved.Raise(removed);
    onCollectionChanged.Raise();
  }

  platform::Event<const T&> onItemAdded;
  platform::Event<const T&> onItemRemoved;
  platform::Event<> onCollectionChanged;

 protected:
  std::vector<T>& MutableObservers() { return _observers; }

 private:
  std::vector<T> _observers;
};

}  // namespace game
