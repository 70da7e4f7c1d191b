#pragma once
// The chain that follows a Bind...() call and sets how the binding makes its object:
//
//   container.BindInterfacesAndSelfTo<GameLoader, IInitializable>().AsSingle().NonLazy();
//   container.Bind<GamePlaySettings>().FromInstance(settings);
//   container.BindAs<IAudioSource, PooledSource>().FromMethod([](Container& c) { ... }).AsCached();
//   container.BindAs<ILogger, FileLogger>().AsSingle().WhenInjectedInto<AnalyticsService>();
//
// Scope (one of; Transient when none is given):
//   AsSingle()    one object of the concrete type, shared by every AsSingle statement of that type
//   AsCached()    one object per binding statement
//   AsTransient() a new object per resolve (each one still counts for the steps if its type has them)
// Source (at most one; the constructor with injection when none is given):
//   FromInstance(p) an object made elsewhere; tracked for its steps from this call on
//   FromMethod(f)   f(container) makes it; f may resolve through the container
// Also: NonLazy() makes it at Build(); WhenInjectedInto<U>() limits the binding to constructor
// parameters of U, where it wins over unconditional bindings of the same contract.
//
// Setting a scope, a source or a condition twice throws, as does any change after Build(). A builder
// borrows its container and must not be kept past the installer that made it.
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/di/registry.h"
#include "platform/di/statement.h"

namespace platform::di {

class Container;

template <typename T>
class BindingBuilder {
 public:
  BindingBuilder(detail::Registry& registry, detail::Statement& statement)
      : _registry(&registry), _statement(&statement) {}

  BindingBuilder& AsSingle() { return Scope(detail::Scope::Single); }
  BindingBuilder& AsCached() { return Scope(detail::Scope::Cached); }
  BindingBuilder& AsTransient() { return Scope(detail::Scope::Transient); }

  BindingBuilder& NonLazy() {
    _registry->SetNonLazy(*_statement);
    return *this;
  }

  BindingBuilder& FromInstance(std::shared_ptr<T> instance) {
    _registry->SetInstance(*_statement, std::move(instance));
    return *this;
  }

  BindingBuilder& FromMethod(std::function<std::shared_ptr<T>(Container&)> method) {
    detail::Maker erased;
    if (method) {
      erased = [method = std::move(method)](Container& container) -> detail::Erased { return method(container); };
    }
    _registry->SetMethod(*_statement, std::move(erased));
    return *this;
  }

  template <typename U>
  BindingBuilder& WhenInjectedInto() {
    _registry->SetCondition(*_statement, typeid(U));
    return *this;
  }

 private:
  BindingBuilder& Scope(detail::Scope scope) {
    _registry->SetScope(*_statement, scope);
    return *this;
  }

  detail::Registry* _registry;
  detail::Statement* _statement;
};

}  // namespace platform::di
