#pragma once
// Cancellation in three small parts: the source requests, the token observes, the registration
// holds a callback.
//
//   CancellationTokenSource cts;                        // a copyable handle to shared state
//   Task<void> loop = Blink(cts.Token());               // tokens are cheap to copy
//   CancellationRegistration r = cts.Token().Register([] { ... });
//   cts.Cancel();                                       // runs callbacks, resumes waiting awaits
//   cts.Dispose();                                      // in the owner's dispose step
//
//   auto linked = CancellationTokenSource::CreateLinked({QuitToken(), _levelCts.Token()});
//
// Rules:
// - Cancel() runs every registered callback synchronously, in the order they registered, before it
//   returns. Awaits waiting on the token are resumed from inside Cancel() and throw
//   OperationCanceledException from their co_await, so cancelling the quit token at quit ends every
//   loop bound to it at once. A second Cancel() does nothing.
// - Registering on a token that is already cancelled runs the callback at once, before Register
//   returns; the registration it returns is then empty.
// - A registration is RAII and move-only: once it is destroyed (or disposed) its callback never
//   runs. A callback may dispose registrations, register new ones (they run at once) or cancel other
//   sources while Cancel() is running.
// - If callbacks throw, every callback still runs and Cancel() then rethrows the first exception.
// - A linked source is cancelled when any of its parents is (at once if one already was). Dispose()
//   detaches it from its parents and drops its callbacks; Cancel() or Token() after Dispose() is a
//   programming error and throws InvalidOperationException.
// - Main-thread only, except IsCancellationRequested(), which a worker may poll.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::async {

namespace detail {
class CancellationState;
}

class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Dispose(); }

  // Unregisters now; the callback will not run after this returns.
  void Dispose();
  // True while the callback is registered and has not run.
  bool IsRegistered() const;

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
      : _state(std::move(state)), _id(id) {}

  std::weak_ptr<detail::CancellationState> _state;
  uint64_t _id = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;  // the same as None()
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const;
  // False for None(): such a token is never cancelled.
  bool CanBeCanceled() const { return _state != nullptr; }
  void ThrowIfCancellationRequested() const;

  [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

  bool operator==(const CancellationToken& other) const { return _state == other._state; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

  std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource();

  static CancellationTokenSource CreateLinked(std::vector<CancellationToken> parents);

  void Cancel();
  bool IsCancellationRequested() const;
  CancellationToken Token() const;
  void Dispose();
  bool IsDisposed() const;

 private:
  std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace platform::async
