/*
 * Keeps the bindings of one container and makes, shares and owns the objects behind them. Add and
 * the Set methods fill in statements while installers run; Build then closes the list and makes
 * the eager objects. A resolve picks matching statements in Visible, gets an object from Produce,
 * which calls Create only when nothing is stored yet, and converts it to the requested contract.
 * The stack of objects under construction drives conditional bindings, cycle detection and the
 * "required by" part of errors. Created objects and given instances pass through Adopt, which
 * decides on ownership and step tracking.
 */
#include "platform/di/registry.h"

#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/di/resolve_exception.h"
#include "platform/di/type_name.h"

namespace platform::di::detail {

// Pushes the object being made for the length of its construction, also when construction throws.
class Registry::FrameScope {
 public:
  FrameScope(Registry& registry, Frame frame) : _registry(registry) { _registry._stack.push_back(frame); }
  ~FrameScope() { _registry._stack.pop_back(); }
  // A copy would pop the stack a second time and remove the frame of an object still being made.
  FrameScope(const FrameScope&) = delete;
  FrameScope& operator=(const FrameScope&) = delete;

 private:
  Registry& _registry;
};

// Container passes itself from inside its own constructor, so the reference may be stored here but
// not used yet.
Registry::Registry(Container& owner) : _owner(owner) {}

// Popping from the back matters because a dependency is adopted before the object that needed it.
// If B holds A, the order is A, B: B goes first, and A is still alive while B's destructor runs.
Registry::~Registry() {
  // Drop every other reference first, so the objects are freed in reverse order of creation.
  _steps = StepRunner();
  _singles.clear();
  for (auto& statement : _statements) {
    statement->cached.reset();
    statement->instance.reset();
  }
  while (!_owned.empty()) _owned.pop_back();
}

void Registry::ThrowIfSealed(const std::string& what) const {
  // Tested before _built because both flags can be set, and the message should name the later
  // state.
  if (_disposed) throw InvalidOperationException(Format("[Container] {0} after Dispose()", what));
  if (_built) {
    throw InvalidOperationException(
        Format("[Container] {0} after Build(): bindings are closed once the container is built", what));
  }
}

void Registry::ThrowIfSettled(const Statement& statement) const {
  if (_built || _disposed) {
    throw InvalidOperationException(
        Format("[Container] The binding of '{0}' cannot change after Build()", statement.concreteName));
  }
}

void Registry::ThrowIfDisposedFor(const std::string& name) const {
  if (_disposed)
    throw InvalidOperationException(Format("[Container] Cannot make '{0}' after Dispose(){1}", name, RequiredBy()));
}

Statement& Registry::Add(std::unique_ptr<Statement> statement) {
  ThrowIfSealed(Format("Bind of '{0}'", statement->concreteName));
  statement->position = _statements.size();
  for (size_t i = 0; i < statement->contracts.size(); ++i) {
    // The index records which contract of the statement matched, since each contract has its own
    // upcast. The raw pointer stays valid when _statements grows because the statements are held
    // by unique_ptr.
    _byContract[std::type_index(*statement->contracts[i].type)].push_back({statement.get(), i});
  }
  _statements.push_back(std::move(statement));
  return *_statements.back();
}

void Registry::SetScope(Statement& statement, Scope scope) {
  ThrowIfSettled(statement);
  if (statement.scope != Scope::Unset) {
    throw InvalidOperationException(
        Format("[Container] The binding of '{0}' already has a scope", statement.concreteName));
  }
  // Scope and source may be chained in either order, so SetInstance makes the same check from its
  // side.
  if (scope == Scope::Transient && statement.source == Source::Instance) {
    throw InvalidOperationException(
        Format("[Container] The instance binding of '{0}' cannot be AsTransient", statement.concreteName));
  }
  statement.scope = scope;
  if (scope == Scope::Single) {
    // try_emplace leaves an existing slot alone, so every AsSingle statement of a type shares the
    // position of the first one. If statements 2 and 5 both bind the type, in that order, its
    // object is tracked at position 2.
    _singles.try_emplace(std::type_index(*statement.concrete), SingleSlot{nullptr, nullptr, statement.position});
    NoteSingleSource(statement);
  }
}

void Registry::SetNonLazy(Statement& statement) {
  ThrowIfSettled(statement);
  statement.nonLazy = true;
}

void Registry::SetInstance(Statement& statement, Erased instance) {
  ThrowIfSettled(statement);
  // Constructor is the state before any source is chosen, so any other value means FromInstance or
  // FromMethod was already called.
  if (statement.source != Source::Constructor) {
    throw InvalidOperationException(
        Format("[Container] The binding of '{0}' already has a source", statement.concreteName));
  }
  if (!instance) throw ArgumentNullException(statement.concreteName);
  if (statement.scope == Scope::Transient) {
    throw InvalidOperationException(
        Format("[Container] The instance binding of '{0}' cannot be AsTransient", statement.concreteName));
  }
  statement.source = Source::Instance;
  statement.instance = instance;
  statement.make = nullptr;
  // Adopted now rather than at first resolve, because Produce hands out instances without going
  // through Create. This also fixes the instance's place in the ownership order.
  Adopt(statement, instance, statement.position);
  NoteSingleSource(statement);
}

void Registry::SetMethod(Statement& statement, Maker method) {
  ThrowIfSettled(statement);
  if (statement.source != Source::Constructor) {
    throw InvalidOperationException(
        Format("[Container] The binding of '{0}' already has a source", statement.concreteName));
  }
  if (!method) throw ArgumentNullException(statement.concreteName);
  statement.source = Source::Method;
  statement.make = std::move(method);
  NoteSingleSource(statement);
}

void Registry::SetCondition(Statement& statement, const std::type_info& target) {
  ThrowIfSettled(statement);
  if (statement.whenInjectedInto) {
    throw InvalidOperationException(
        Format("[Container] The binding of '{0}' already has a WhenInjectedInto condition", statement.concreteName));
  }
  statement.whenInjectedInto = &target;
}

// Ties a FromInstance or FromMethod source to the slot shared by all AsSingle statements of the
// type. Both SetScope and the source setters call it, and it does nothing until the statement has
// both halves, so the chaining order does not matter. The slot must exist by then, which SetScope
// ensures.
void Registry::NoteSingleSource(Statement& statement) {
  if (statement.scope != Scope::Single || statement.source == Source::Constructor) return;
  SingleSlot& slot = _singles.at(std::type_index(*statement.concrete));
  if (slot.source && slot.source != &statement) {
    const bool sameInstance = statement.source == Source::Instance && slot.source->source == Source::Instance &&
                              slot.source->instance == statement.instance;
    if (sameInstance) return;
    throw InvalidOperationException(
        Format("[Container] '{0}' is bound AsSingle from two sources; bind it once, with all its contracts",
               statement.concreteName));
  }
  // Reached when an installer resolved the type early. Accepting the source now would leave
  // holders of the first object with a different one from later resolves.
  if (slot.object) {
    throw InvalidOperationException(
        Format("[Container] '{0}' was already made by its constructor before an AsSingle binding gave it a source; "
               "bind the source first",
               statement.concreteName));
  }
  slot.source = &statement;
  // With the object in the slot, AsSingle statements of this type that have no source of their own
  // also return this instance.
  if (statement.source == Source::Instance) slot.object = statement.instance;
}

// Lists the statements that apply to the current requester, in binding order. The requester is the
// top of the stack, so a condition looks only at the object directly being made, not at those
// further out. With an empty stack, conditional bindings are invisible.
std::vector<Registry::Match> Registry::Visible(const std::type_info& contract, bool preferConditional) const {
  const auto found = _byContract.find(std::type_index(contract));
  if (found == _byContract.end()) return {};
  const std::type_info* target = _stack.empty() ? nullptr : _stack.back().type;
  std::vector<Match> all;
  std::vector<Match> conditional;
  for (const Match& m : found->second) {
    const std::type_info* condition = m.statement->whenInjectedInto;
    if (!condition) {
      all.push_back(m);
    } else if (target && *condition == *target) {
      all.push_back(m);
      conditional.push_back(m);
    }
  }
  // Take one unconditional ILogger binding and one conditional on AnalyticsService. While
  // AnalyticsService is made, Resolve sees only the conditional one and ResolveAll sees both;
  // elsewhere each sees just the unconditional one.
  return preferConditional && !conditional.empty() ? conditional : all;
}

std::string Registry::RequiredBy() const {
  if (_stack.empty()) return "";
  std::string text = " (required by '" + DemangleTypeName(*_stack.back().type) + "'";
  if (_stack.size() > 1) {
    text += "; path: ";
    for (size_t i = 0; i < _stack.size(); ++i) {
      if (i > 0) text += " -> ";
      text += "'" + DemangleTypeName(*_stack[i].type) + "'";
    }
  }
  return text + ")";
}

Erased Registry::Resolve(const std::type_info& contract, Need need) {
  const std::vector<Match> matches = Visible(contract, true);
  if (matches.empty()) {
    if (need == Need::Optional) return nullptr;
    throw ResolveException(Format("[Container] No binding for '{0}'{1}", DemangleTypeName(contract), RequiredBy()));
  }
  if (matches.size() > 1) {
    const std::string name = DemangleTypeName(contract);
    throw ResolveException(
        Format("[Container] {0} bindings for '{1}' match where one was expected{2}; inject All<{1}> or tell them apart "
               "with WhenInjectedInto",
               matches.size(), name, RequiredBy()));
  }
  const Match& match = matches.front();
  // Container casts the result straight to the contract type, so the pointer must already be
  // adjusted from the concrete type to that contract.
  return match.statement->contracts[match.contract].upcast(Produce(*match.statement));
}

std::vector<Erased> Registry::ResolveAll(const std::type_info& contract) {
  std::vector<Erased> objects;
  // Visible returns its own list, so a bound method that adds bindings during the loop does not
  // disturb it. Results are not deduplicated: two AsSingle statements of one type under the same
  // contract yield the same object twice.
  for (const Match& match : Visible(contract, false)) {
    objects.push_back(match.statement->contracts[match.contract].upcast(Produce(*match.statement)));
  }
  return objects;
}

// True also when several bindings match, a case in which Resolve throws.
bool Registry::HasBinding(const std::type_info& contract) const { return !Visible(contract, true).empty(); }

Erased Registry::Instantiate(const std::type_info& type, const Maker& maker) {
  ThrowIfDisposedFor(DemangleTypeName(type));
  ThrowIfCycle(type, nullptr, true);
  // The frame has no statement, so cycles are found by type alone. It still makes WhenInjectedInto
  // conditions on this type apply to its dependencies.
  const FrameScope frame(*this, Frame{&type, nullptr, true});
  return maker(_owner);
}

Erased Registry::Produce(Statement& statement) {
  // Returning here needs no construction, so instances still resolve after Dispose.
  if (statement.source == Source::Instance) return statement.instance;
  switch (statement.EffectiveScope()) {
    case Scope::Single: {
      const std::type_index key(*statement.concrete);
      SingleSlot& slot = _singles.at(key);
      if (slot.object) return slot.object;
      // A statement without a source borrows the one noted in the slot. With Bind<A>().AsSingle()
      // and a second AsSingle binding of A that has FromMethod(f), resolving through either runs f
      // once.
      Statement& source = slot.source ? *slot.source : statement;
      const size_t position = slot.position;
      Erased object = Create(source, position);
      // The map is node-based, so `slot` survives slots added while the object was being made.
      if (!slot.object) slot.object = std::move(object);
      return slot.object;
    }
    case Scope::Cached:
      if (!statement.cached) {
        Erased object = Create(statement, statement.position);
        if (!statement.cached) statement.cached = std::move(object);
      }
      return statement.cached;
    case Scope::Transient:
    case Scope::Unset:
      break;
  }
  return Create(statement, statement.position);
}

Erased Registry::Create(Statement& statement, size_t position) {
  ThrowIfDisposedFor(statement.concreteName);
  const bool constructs = statement.source == Source::Constructor;
  if (constructs && !statement.make) {
    throw ResolveException(
        Format("[Container] '{0}' cannot be made by the container (abstract, or no Inject list and no default "
               "constructor); bind it FromInstance or FromMethod{1}",
               statement.concreteName, RequiredBy()));
  }
  // Must come before the frame is pushed, or the object would match its own frame and every
  // creation would look like a cycle.
  ThrowIfCycle(*statement.concrete, &statement, constructs);
  Erased object;
  {
    const FrameScope frame(*this, Frame{statement.concrete, &statement, constructs});
    object = statement.make(_owner);
  }
  // The frame is already popped here, so RequiredBy names the object that asked and not the one
  // whose method returned null.
  if (!object) {
    throw ResolveException(
        Format("[Container] The method bound for '{0}' returned null{1}", statement.concreteName, RequiredBy()));
  }
  Adopt(statement, object, position);
  return object;
}

void Registry::Adopt(const Statement& statement, const Erased& object, size_t position) {
  // A plain transient belongs to whoever asked for it. Everything else the container answers for: the
  // scoped objects, those it steps, and eager ones, which nobody else may hold.
  const bool keep = statement.source == Source::Instance || statement.EffectiveScope() != Scope::Transient ||
                    statement.ops.hasSteps || statement.nonLazy;
  if (keep) _owned.push_back(object);
  if (statement.ops.hasSteps) {
    _steps.Track(statement.ops.identity(object), object, statement.ops.steps(object), position, statement.concreteName);
  }
}

void Registry::ThrowIfCycle(const std::type_info& type, const Statement* statement, bool constructs) const {
  for (size_t i = 0; i < _stack.size(); ++i) {
    const Frame& frame = _stack[i];
    // The first test catches a method that resolves its own binding; the second catches one type
    // being constructed inside itself through different statements. A method bound for T may still
    // call Instantiate<T>(), since a method's frame does not count as constructing.
    const bool again =
        (statement && frame.statement == statement) || (constructs && frame.constructs && *frame.type == type);
    if (!again) continue;
    std::string chain;
    // The chain starts at the repeated frame and drops outer ones. With X, A, B on the stack and B
    // needing A, it reads 'A' -> 'B' -> 'A'.
    for (size_t j = i; j < _stack.size(); ++j) chain += "'" + DemangleTypeName(*_stack[j].type) + "' -> ";
    chain += "'" + DemangleTypeName(type) + "'";
    throw ResolveException(Format("[Container] Circular dependency: {0}", chain));
  }
}

void Registry::Build() {
  if (_disposed) throw InvalidOperationException("[Container] Build() after Dispose()");
  if (_built) throw InvalidOperationException("[Container] Build() called twice");
  // Set before anything is made, so a constructor or method that tries to bind during Build is
  // refused.
  _built = true;
  // Statements cannot be added from here on, so indexing is stable while objects are made.
  for (size_t i = 0; i < _statements.size(); ++i) {
    Statement& statement = *_statements[i];
    // Calling Produce directly bypasses conditions, so a conditional eager binding is made too.
    // Singles and cached objects made while installing are reused.
    if (statement.nonLazy || statement.ops.hasSteps) Produce(statement);
  }
}

void Registry::Initialize() {
  if (!_built) throw InvalidOperationException("[Container] Initialize() before Build()");
  _steps.Initialize();
}

void Registry::Tick() {
  // Tested before _built so that a container disposed without ever being built ignores ticks
  // instead of throwing.
  if (_disposed) return;
  if (!_built) throw InvalidOperationException("[Container] Tick() before Build()");
  _steps.Tick();
}

void Registry::LateTick() {
  if (_disposed) return;
  if (!_built) throw InvalidOperationException("[Container] LateTick() before Build()");
  _steps.LateTick();
}

void Registry::Dispose() {
  if (_disposed) return;
  // Set before the steps run, so a nested Dispose returns at once and a dispose step can resolve
  // existing objects but not create new ones.
  _disposed = true;
  _steps.Dispose();
}

}  // namespace platform::di::detail
