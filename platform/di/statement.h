#pragma once
// Internal: one binding statement with its types erased, as the container stores it. A statement is what
// one Bind...() call and its builder chain describe: a concrete type, the contracts it is visible under,
// a scope, a source and an optional "only when injected into" condition. Game code never sees this.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/di/steps.h"

namespace platform::di {
class Container;
}

namespace platform::di::detail {

// Objects travel through the container as shared_ptr<void>. A concrete object holds a T*; an object
// handed out under a contract holds an I*, because with several bases the two addresses differ.
using Erased = std::shared_ptr<void>;
using Maker = std::function<Erased(Container&)>;

enum class Scope { Unset, Transient, Single, Cached };
enum class Source { Constructor, Instance, Method };

struct Contract {
  const std::type_info* type = nullptr;
  Erased (*upcast)(const Erased& concrete) = nullptr;
};

// What the container may do with an object of the concrete type without knowing it.
struct ConcreteOps {
  const void* (*identity)(const Erased& concrete) = nullptr;  // the whole object's address, for "each once"
  StepSet (*steps)(const Erased& concrete) = nullptr;
  bool hasSteps = false;
};

struct Statement {
  size_t position = 0;  // binding order
  const std::type_info* concrete = nullptr;
  std::string concreteName;
  std::vector<Contract> contracts;
  ConcreteOps ops;
  Scope scope = Scope::Unset;
  Source source = Source::Constructor;
  bool nonLazy = false;
  const std::type_info* whenInjectedInto = nullptr;
  Maker make;       // the constructor or the bound method; empty when the type cannot be constructed
  Erased instance;  // Source::Instance
  Erased cached;    // Scope::Cached

  Scope EffectiveScope() const { return scope == Scope::Unset ? Scope::Transient : scope; }
};

template <typename T, typename I>
Erased Upcast(const Erased& concrete) {
  return std::static_pointer_cast<I>(std::static_pointer_cast<T>(concrete));
}

template <typename T>
const void* IdentityOf(const Erased& concrete) {
  const T* typed = static_cast<const T*>(concrete.get());
  if constexpr (std::is_polymorphic_v<T>) {
    return dynamic_cast<const void*>(typed);
  } else {
    return typed;
  }
}

template <typename T>
ConcreteOps OpsOf() {
  return ConcreteOps{&IdentityOf<T>, &StepsOf<T>, kHasSteps<T>};
}

}  // namespace platform::di::detail
