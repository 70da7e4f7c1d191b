/*
 * Keeps the tracked objects in one sorted list and drives their lifecycle steps from it. Track
 * inserts an entry, drops the tick lists it affects and, once initialisation has finished, runs
 * the new object's step itself. Initialize searches the list afresh after each call, because a
 * step may track more objects, while Tick and LateTick walk cached lists.
 */
#include "platform/di/step_runner.h"

#include <algorithm>
#include <exception>

#include "platform/app/log.h"
#include "platform/base/format.h"

namespace platform::di::detail {

namespace {

// Wraps Tick, LateTick and Dispose steps so that one failing object does not stop the rest.
// InitializeNow calls its step directly, which lets the exception reach the caller.
template <typename Call>
void CallLogged(const char* step, const std::string& name, Call&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(Format("[Container] {0} of {1} failed: {2}", step, name, e.what()));
  } catch (...) {
    Log::Error(Format("[Container] {0} of {1} failed: unknown exception", step, name));
  }
}

}  // namespace

bool StepRunner::Track(const void* identity, std::shared_ptr<void> owner, StepSet steps, size_t position,
                       const std::string& name) {
  if (!_identities.insert(identity).second) return false;
  // Only the address of name is stored, so the string must outlive the entry.
  Entry entry{std::move(owner), steps, position, _nextSequence++, &name, false};
  // A newcomer goes after entries of equal position: adding 2 to positions 1, 2, 5 gives index 2.
  // This keeps creation order within a position.
  auto at = std::upper_bound(_entries.begin(), _entries.end(), position,
                             [](size_t p, const Entry& e) { return p < e.position; });
  const size_t index = static_cast<size_t>(at - _entries.begin());
  _entries.insert(at, std::move(entry));
  if (steps.tickable) _ticks.reset();
  if (steps.lateTickable) _lateTicks.reset();
  // The insert invalidated the iterator, hence the index. Before Done, the entry waits for the
  // loop in Initialize.
  if (_initPhase == InitPhase::Done && steps.initializable) InitializeNow(_entries[index]);
  return true;
}

void StepRunner::InitializeNow(Entry& entry) {
  // Set before the call, so neither a nested Initialize nor a retry after a throw runs this step
  // again.
  entry.initialized = true;
  // Initialize may make more objects, which moves the entries; keep the object and its face in locals.
  std::shared_ptr<void> keep = entry.owner;
  IInitializable* initializable = entry.steps.initializable;
  initializable->Initialize();
}

void StepRunner::Initialize() {
  if (_disposed) return;
  _initPhase = InitPhase::Running;
  for (;;) {
    auto next = std::find_if(_entries.begin(), _entries.end(),
                             [](const Entry& e) { return e.steps.initializable && !e.initialized; });
    if (next == _entries.end()) break;
    try {
      InitializeNow(*next);
    } catch (...) {
      // Objects tracked from here on wait, and the next Initialize call resumes with those not yet
      // marked.
      _initPhase = InitPhase::Pending;
      throw;
    }
  }
  _initPhase = InitPhase::Done;
}

std::shared_ptr<const StepRunner::CalleeList> StepRunner::Callees(bool late) {
  auto& cache = late ? _lateTicks : _ticks;
  if (!cache) {
    auto list = std::make_shared<CalleeList>();
    for (const Entry& e : _entries) {
      // Tick and LateTick cast back from void*, so it must be made from that same interface
      // pointer.
      void* face = late ? static_cast<void*>(e.steps.lateTickable) : static_cast<void*>(e.steps.tickable);
      if (face) list->push_back({face, e.name});
    }
    cache = std::move(list);
  }
  return cache;
}

void StepRunner::Tick() {
  if (_disposed) return;
  const std::shared_ptr<const CalleeList> callees = Callees(false);
  for (const Callee& c : *callees) {
    if (_disposed) break;
    CallLogged("Tick", *c.name, [&] { static_cast<ITickable*>(c.object)->Tick(); });
  }
}

void StepRunner::LateTick() {
  if (_disposed) return;
  const std::shared_ptr<const CalleeList> callees = Callees(true);
  for (const Callee& c : *callees) {
    if (_disposed) break;
    CallLogged("LateTick", *c.name, [&] { static_cast<ILateTickable*>(c.object)->LateTick(); });
  }
}

void StepRunner::Dispose() {
  if (_disposed) return;
  _disposed = true;
  std::vector<const Entry*> order;
  order.reserve(_entries.size());
  for (const Entry& e : _entries) {
    if (e.steps.disposable) order.push_back(&e);
  }
  // The list is sorted by position, so creation order has to be recovered from sequence.
  std::sort(order.begin(), order.end(), [](const Entry* a, const Entry* b) { return a->sequence > b->sequence; });
  // Nothing joins once disposed (the container refuses to make objects), so the pointers stay valid.
  for (const Entry* e : order) {
    CallLogged("Dispose", *e->name, [&] { e->steps.disposable->Dispose(); });
  }
}

}  // namespace platform::di::detail
