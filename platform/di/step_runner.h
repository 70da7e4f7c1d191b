#pragma once
// Internal: runs the lifecycle steps over the objects the container made or was handed.
//
// Order rules:
// - Initialize, Tick and LateTick walk the objects in binding position, then creation order; an object
//   reached through several bindings is walked once, at the position it was tracked with.
// - Dispose walks them in reverse order of creation (an instance counts as created when handed over).
// - An object tracked while Initialize() runs is initialised in that same call, in position order among
//   the ones still waiting. One tracked after Initialize() has finished is initialised at once, so no
//   initialise step is ever skipped.
// - A Tick or LateTick that throws is logged and the others still run; an Initialize that throws
//   propagates (it is a start-up bug); a Dispose that throws is logged so shut-down completes.
// - After Dispose(), Tick and LateTick do nothing. Objects stay owned until the runner is destroyed.
// UNSUPPORTED: an object tracked during a Tick joins from the next Tick, not the running one.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/di/steps.h"

namespace platform::di::detail {

class StepRunner {
 public:
  // Returns false (and does nothing) when the object is tracked already.
  bool Track(const void* identity, std::shared_ptr<void> owner, StepSet steps, size_t position,
             const std::string& name);

  void Initialize();
  void Tick();
  void LateTick();
  void Dispose();

  bool IsDisposed() const { return _disposed; }
  size_t Count() const { return _entries.size(); }

 private:
  enum class InitPhase { Pending, Running, Done };

  struct Entry {
    std::shared_ptr<void> owner;
    StepSet steps;
    size_t position = 0;
    uint64_t sequence = 0;
    const std::string* name = nullptr;
    bool initialized = false;
  };
  struct Callee {
    void* object = nullptr;  // the ITickable or ILateTickable face
    const std::string* name = nullptr;
  };
  using CalleeList = std::vector<Callee>;

  void InitializeNow(Entry& entry);
  std::shared_ptr<const CalleeList> Callees(bool late);

  std::vector<Entry> _entries;  // sorted by (position, sequence)
  std::unordered_set<const void*> _identities;
  uint64_t _nextSequence = 0;
  InitPhase _initPhase = InitPhase::Pending;
  bool _disposed = false;
  // Tick lists are rebuilt when an object joins, into a new vector, so a Tick that runs while one joins
  // keeps walking the list it started with.
  std::shared_ptr<const CalleeList> _ticks;
  std::shared_ptr<const CalleeList> _lateTicks;
};

}  // namespace platform::di::detail
