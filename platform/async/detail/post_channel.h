#pragma once
// Internal: the queue behind Runtime::Post. Workers hold it by shared_ptr, so a worker that
// finishes after its Runtime is gone posts into a closed channel and its work is dropped instead of
// reaching freed memory. Thread-safe.
#include <functional>
#include <mutex>
#include <vector>

namespace platform::async::detail {

class PostChannel {
 public:
  // False (and the work is dropped) once the channel is closed.
  bool Post(std::function<void()> work);
  std::vector<std::function<void()>> TakeAll();
  void DropPending();
  void Close();

 private:
  std::mutex _mutex;
  std::vector<std::function<void()>> _pending;
  bool _closed = false;
};

}  // namespace platform::async::detail
