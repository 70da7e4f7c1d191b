#pragma once
// Internal: awaits that the Runtime resumes from a frame phase (NextFrame, NextLateUpdate, Delay,
// WaitUntil). A PhaseWaiter is the awaiter object itself; it lives in the awaiting coroutine's
// frame, so destroying that frame (Runtime teardown) runs its destructor, which takes it off the
// Runtime's list and drops its cancellation registration.
//
// A WaitList holds the waiters of one phase. Run() polls the waiters present when it starts, in
// the order they began waiting; waiters added while it runs wait for the next run. A waiter
// removed while Run() is going (cancelled, or its frame destroyed) is skipped.
#include <coroutine>
#include <cstddef>
#include <exception>
#include <vector>

#include "platform/async/cancellation.h"

namespace platform::async::detail {

class PhaseWaiter;

class WaitList {
 public:
  WaitList() = default;
  WaitList(const WaitList&) = delete;
  WaitList& operator=(const WaitList&) = delete;

  void Add(PhaseWaiter& waiter);
  void Remove(PhaseWaiter& waiter);
  void Run();
  size_t Count() const;

 private:
  void Compact();

  std::vector<PhaseWaiter*> _items;  // null where a waiter left; compacted after each run
  int _running = 0;
};

class PhaseWaiter {
 public:
  PhaseWaiter(WaitList& list, CancellationToken token) : _list(&list), _token(std::move(token)) {}
  PhaseWaiter(const PhaseWaiter&) = delete;
  PhaseWaiter& operator=(const PhaseWaiter&) = delete;
  virtual ~PhaseWaiter();

  bool await_ready() const { return _token.IsCancellationRequested(); }
  void await_suspend(std::coroutine_handle<> waiting);
  // Throws OperationCanceledException when the token was cancelled, or what Poll() threw.
  void await_resume() const;

 protected:
  // Asked once per run of the list; true when the wait is over. May throw: the exception then
  // comes out of the co_await. May cancel its own token: the cancellation wins, and the coroutine
  // is resumed only after Poll() returns.
  virtual bool Poll() = 0;

 private:
  friend class WaitList;
  void Finish(std::exception_ptr error);
  void OnCanceled();

  WaitList* _list;
  CancellationToken _token;
  CancellationRegistration _registration;
  std::coroutine_handle<> _waiting;
  std::exception_ptr _error;
  size_t _slot = 0;
  bool _listed = false;
  bool _polling = false;
  bool _canceled = false;
};

}  // namespace platform::async::detail
