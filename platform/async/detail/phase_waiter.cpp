#include "platform/async/detail/phase_waiter.h"

#include <algorithm>

#include "platform/async/detail/task_state.h"
#include "platform/base/exceptions.h"

namespace platform::async::detail {

// --- WaitList

void WaitList::Add(PhaseWaiter& waiter) {
  waiter._slot = _items.size();
  waiter._listed = true;
  _items.push_back(&waiter);
}

void WaitList::Remove(PhaseWaiter& waiter) {
  if (!waiter._listed) return;
  _items[waiter._slot] = nullptr;
  waiter._listed = false;
  if (_running == 0) Compact();
}

void WaitList::Run() {
  ++_running;
  const size_t count = _items.size();
  for (size_t i = 0; i < count; ++i) {
    PhaseWaiter* waiter = _items[i];
    if (!waiter) continue;
    std::exception_ptr error;
    bool due = false;
    waiter->_polling = true;
    try {
      due = waiter->Poll();
    } catch (...) {
      error = std::current_exception();
      due = true;
    }
    waiter->_polling = false;
    // A predicate that cancels its own wait: the resume was held back until the predicate returned,
    // because resuming ends the frame that owns the predicate.
    if (waiter->_canceled) {
      waiter->_waiting.resume();
      continue;
    }
    if (!due) continue;
    _items[i] = nullptr;
    waiter->_listed = false;
    waiter->Finish(error);
  }
  --_running;
  if (_running == 0) Compact();
}

size_t WaitList::Count() const {
  return static_cast<size_t>(std::count_if(_items.begin(), _items.end(), [](PhaseWaiter* w) { return w != nullptr; }));
}

void WaitList::Compact() {
  std::erase(_items, nullptr);
  for (size_t i = 0; i < _items.size(); ++i) _items[i]->_slot = i;
}

// --- PhaseWaiter

PhaseWaiter::~PhaseWaiter() { _list->Remove(*this); }

void PhaseWaiter::await_suspend(std::coroutine_handle<> waiting) {
  _waiting = waiting;
  _list->Add(*this);
  // The registration is a member, so the callback can never outlive the waiter it points to.
  _registration = _token.Register([this] { OnCanceled(); });
}

void PhaseWaiter::await_resume() const {
  if (_canceled) throw OperationCanceledException();
  if (_error) std::rethrow_exception(_error);
  // Cancelled before the wait began: await_ready let the coroutine through without suspending.
  if (!_waiting) _token.ThrowIfCancellationRequested();
}

void PhaseWaiter::Finish(std::exception_ptr error) {
  _error = std::move(error);
  _registration.Dispose();
  if (IsResumeBlocked()) return;
  // Resuming may destroy this waiter; nothing touches it afterwards.
  _waiting.resume();
}

void PhaseWaiter::OnCanceled() {
  if (IsResumeBlocked()) return;
  _list->Remove(*this);
  _canceled = true;
  if (_polling) return;  // WaitList::Run resumes it once Poll() has returned
  _waiting.resume();
}

}  // namespace platform::async::detail
