/*
 * Keeps the callbacks of a cancellation in a shared state that sources and tokens own jointly and
 * registrations reach only weakly. Register files a callback under an id, Cancel sets the flag and
 * then drains the callbacks, and Dispose drops them without running them. A linked source is an
 * ordinary source whose state also holds registrations on its parents, so cancelling a parent
 * cancels it through a callback.
 */
#include "platform/async/cancellation.h"

#include <atomic>
#include <exception>
#include <map>
#include <utility>

#include "platform/base/exceptions.h"

namespace platform::async {

namespace detail {

// The two flags are independent: disposing does not mark the state as cancelled, so existing
// tokens keep the answer they gave before.
class CancellationState {
 public:
  bool IsCancellationRequested() const { return _canceled.load(std::memory_order_acquire); }
  bool IsDisposed() const { return _disposed; }

  // Returns 0 when the callback ran at once because cancellation was already requested.
  uint64_t Add(std::function<void()>& callback) {
    if (IsCancellationRequested()) {
      auto run = std::move(callback);
      run();
      return 0;
    }
    // Ids start at 1, which leaves 0 free to mean "nothing registered". They only grow, so map
    // order is registration order.
    const uint64_t id = ++_nextId;
    _callbacks.emplace(id, std::move(callback));
    return id;
  }
  // An id that has already run or been removed is simply not found, so late disposal does no harm.
  void Remove(uint64_t id) { _callbacks.erase(id); }
  bool Contains(uint64_t id) const { return _callbacks.contains(id); }

  void Cancel() {
    if (IsCancellationRequested()) return;
    // The flag must be set before the drain: a callback that registers another then runs it at
    // once instead of growing the map, and a nested Cancel returns early.
    _canceled.store(true, std::memory_order_release);
    // Each callback is moved out before it runs: it may resume a coroutine that destroys its own
    // registration, or dispose and add others, while it runs.
    std::exception_ptr first;
    // Starts from the front each time because a callback may erase entries. With ids 1, 2 and 3,
    // if 1 removes 2, the next to run is 3.
    while (!_callbacks.empty()) {
      auto it = _callbacks.begin();
      std::function<void()> run = std::move(it->second);
      _callbacks.erase(it);
      try {
        run();
      } catch (...) {
        if (!first) first = std::current_exception();
      }
    }
    _parents.clear();
    if (first) std::rethrow_exception(first);
  }

  // Clearing the links unregisters this state from its parents. When a callback calls this during
  // Cancel, the emptied map ends the drain.
  void Dispose() {
    _disposed = true;
    _parents.clear();
    _callbacks.clear();
  }

  void AddParentLink(CancellationRegistration link) { _parents.push_back(std::move(link)); }

 private:
  std::atomic<bool> _canceled{false};
  bool _disposed = false;
  uint64_t _nextId = 0;
  std::map<uint64_t, std::function<void()>> _callbacks;
  std::vector<CancellationRegistration> _parents;  // a linked source's hooks on its parents
};

}  // namespace detail

// --- CancellationRegistration

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

// The callback held so far is unregistered first, hence the self-assignment check. Zeroing the
// other id leaves the moved-from object nothing to remove.
CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Dispose();
    _state = std::move(other._state);
    _id = std::exchange(other._id, 0);
  }
  return *this;
}

void CancellationRegistration::Dispose() {
  if (_id != 0) {
    // If the lock fails, the state has been freed and its callbacks went with it.
    if (auto state = _state.lock()) state->Remove(_id);
  }
  _state.reset();
  _id = 0;
}

bool CancellationRegistration::IsRegistered() const {
  if (_id == 0) return false;
  auto state = _state.lock();
  return state && state->Contains(_id);
}

// --- CancellationToken

bool CancellationToken::IsCancellationRequested() const { return _state && _state->IsCancellationRequested(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  // Refused here, even for a token that can never be cancelled, because an empty function would
  // otherwise throw only when Cancel calls it.
  if (!callback) throw ArgumentNullException("callback");
  if (!_state) return {};
  const uint64_t id = _state->Add(callback);
  if (id == 0) return {};
  return CancellationRegistration(_state, id);
}

// --- CancellationTokenSource

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::vector<CancellationToken> parents) {
  CancellationTokenSource linked;
  std::weak_ptr<detail::CancellationState> weak = linked._state;
  for (const auto& parent : parents) {
    // The parent holds only a weak handle back, so a dropped linked source is simply freed.
    auto link = parent.Register([weak] {
      if (auto state = weak.lock(); state && !state->IsDisposed()) state->Cancel();
    });
    // An already cancelled parent has run the hook inside Register, so later parents no longer
    // matter. With a live A, a cancelled B and then C, Cancel drops the link to A and C is never
    // visited.
    if (linked.IsCancellationRequested()) break;
    linked._state->AddParentLink(std::move(link));
  }
  return linked;
}

void CancellationTokenSource::Cancel() {
  if (_state->IsDisposed()) {
    throw InvalidOperationException("[Cancellation] Cancel() was called on a CancellationTokenSource after Dispose().");
  }
  // A callback may drop the last other handle to the state; keep it alive through the run.
  auto state = _state;
  state->Cancel();
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->IsCancellationRequested(); }

CancellationToken CancellationTokenSource::Token() const {
  if (_state->IsDisposed()) {
    throw InvalidOperationException("[Cancellation] Token() was read from a CancellationTokenSource after Dispose().");
  }
  return CancellationToken(_state);
}

// Copies of a source share one state, so disposing one disposes them all.
void CancellationTokenSource::Dispose() { _state->Dispose(); }

bool CancellationTokenSource::IsDisposed() const { return _state->IsDisposed(); }

}  // namespace platform::async
