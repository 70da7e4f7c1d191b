#pragma once
// LoadHandle<T>: the progress and outcome of one asynchronous content load.
//
//   auto handle = store.LoadTextAsync("levels/regular/01_meadow_cat", ".json");
//   auto c = handle->OnCompleted.Subscribe([handle] {
//     if (handle->Succeeded()) Parse(handle->Result()); else Log::Error("[Level] " + handle->Error());
//   });
//
// A handle completes on a later frame, never inside the call that started it, so a subscription
// made right after the call always sees OnCompleted (raised once). Progress() runs from 0 to 1 and
// reads 1 once done, failed or not. Only the ContentStore moves a handle forward.
#include <optional>
#include <string>
#include <utility>

#include "platform/base/event.h"
#include "platform/base/exceptions.h"

namespace platform::content {

class ContentStore;

// Proof that the caller is the store; only it can make one.
class LoadHandleKey {
  friend class ContentStore;
  LoadHandleKey() = default;
};

template <typename T>
class LoadHandle {
 public:
  explicit LoadHandle(std::string key) : _key(std::move(key)) {}
  LoadHandle(const LoadHandle&) = delete;
  LoadHandle& operator=(const LoadHandle&) = delete;

  const std::string& Key() const { return _key; }
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool Succeeded() const { return _done && _result.has_value(); }
  const std::string& Error() const { return _error; }  // empty unless the load failed
  // InvalidOperationException before completion or after a failure (the message carries the error).
  const T& Result() const;

  platform::Event<> OnCompleted;

  void ReportProgress(LoadHandleKey, float progress) { _progress = progress; }
  void Complete(LoadHandleKey, T result) {
    _result.emplace(std::move(result));
    Finish();
  }
  void Fail(LoadHandleKey, std::string error) {
    _error = std::move(error);
    Finish();
  }

 private:
  void Finish() {
    _progress = 1.0f;
    _done = true;
    OnCompleted.Raise();
  }

  std::string _key;
  float _progress = 0.0f;
  bool _done = false;
  std::optional<T> _result;
  std::string _error;
};

template <typename T>
const T& LoadHandle<T>::Result() const {
  if (!_done) throw InvalidOperationException("LoadHandle::Result() for \"" + _key + "\" was read before the load completed.");
  if (!_result) throw InvalidOperationException("LoadHandle::Result() for \"" + _key + "\" after the load failed: " + _error);
  return *_result;
}

}  // namespace platform::content
