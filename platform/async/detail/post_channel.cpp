/*
 * Queues work under one mutex and hands it over in whole batches; closing is final and turns later
 * posts away.
 */
#include "platform/async/detail/post_channel.h"

#include <utility>

namespace platform::async::detail {

bool PostChannel::Post(std::function<void()> work) {
  {
    std::lock_guard lock(_mutex);
    if (!_closed) {
      _pending.push_back(std::move(work));
      return true;
    }
  }
  // Dropped outside the lock: its captures' destructors may post or log.
  return false;
}

std::vector<std::function<void()>> PostChannel::TakeAll() {
  std::lock_guard lock(_mutex);
  return std::exchange(_pending, {});
}

void PostChannel::DropPending() {
  // Declared outside the locked scope so the dropped functions are destroyed after the unlock; a
  // capture whose destructor posts would otherwise lock the same mutex again.
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(_mutex);
    dropped.swap(_pending);
  }
}

void PostChannel::Close() {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(_mutex);
    _closed = true;
    dropped.swap(_pending);
  }
}

}  // namespace platform::async::detail
