#pragma once
// Internal: the type-erased heart of the container. It keeps the binding statements in order, finds the
// statement a request matches, makes objects with the right scope, detects cycles, owns what it made
// and hands objects with lifecycle steps to the StepRunner. Container is its typed face.
//
// Re-entrancy: a constructor or factory method may resolve through the container (that is how
// dependencies are made); the stack of objects being made gives both the "required by" of messages and
// the target that WhenInjectedInto conditions test. Not thread-safe: main thread only.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/di/statement.h"
#include "platform/di/step_runner.h"

namespace platform::di::detail {

enum class Need { Required, Optional };

class Registry {
 public:
  explicit Registry(Container& owner);
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  Statement& Add(std::unique_ptr<Statement> statement);
  void SetScope(Statement& statement, Scope scope);
  void SetNonLazy(Statement& statement);
  void SetInstance(Statement& statement, Erased instance);
  void SetMethod(Statement& statement, Maker method);
  void SetCondition(Statement& statement, const std::type_info& target);
  // Throws when bindings may no longer change; `what` names the attempt for the message.
  void ThrowIfSealed(const std::string& what) const;

  Erased Resolve(const std::type_info& contract, Need need);
  std::vector<Erased> ResolveAll(const std::type_info& contract);
  bool HasBinding(const std::type_info& contract) const;
  Erased Instantiate(const std::type_info& type, const Maker& maker);

  void Build();
  void Initialize();
  void Tick();
  void LateTick();
  void Dispose();
  bool IsBuilt() const { return _built; }
  bool IsDisposed() const { return _disposed; }

 private:
  struct Frame {
    const std::type_info* type;
    const Statement* statement;  // null for Instantiate
    bool constructs;             // false while a factory method runs
  };
  // The one object of an AsSingle concrete type, shared by all its AsSingle statements. Its source is the
  // statement that gives FromInstance or FromMethod, if any; otherwise the constructor.
  struct SingleSlot {
    Erased object;
    Statement* source = nullptr;
    size_t position = 0;  // of the first AsSingle statement of the type
  };
  struct Match {
    Statement* statement;
    size_t contract;
  };
  class FrameScope;

  // The statements a request for `contract` may use now. With preferConditional, statements whose
  // WhenInjectedInto names the current target hide the unconditional ones (a single resolve); without
  // it both kinds come back in binding order (All<I>).
  std::vector<Match> Visible(const std::type_info& contract, bool preferConditional) const;
  Erased Produce(Statement& statement);
  Erased Create(Statement& statement, size_t position);
  void Adopt(const Statement& statement, const Erased& object, size_t position);
  void ThrowIfCycle(const std::type_info& type, const Statement* statement, bool constructs) const;
  void ThrowIfDisposedFor(const std::string& name) const;
  void ThrowIfSettled(const Statement& statement) const;
  void NoteSingleSource(Statement& statement);
  std::string RequiredBy() const;

  Container& _owner;
  std::vector<std::unique_ptr<Statement>> _statements;
  std::unordered_map<std::type_index, std::vector<Match>> _byContract;
  std::unordered_map<std::type_index, SingleSlot> _singles;  // by concrete type
  std::vector<Erased> _owned;                                // in creation order
  std::vector<Frame> _stack;
  StepRunner _steps;
  bool _built = false;
  bool _disposed = false;
};

}  // namespace platform::di::detail
