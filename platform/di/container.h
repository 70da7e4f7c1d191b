#pragma once
// The dependency-injection container every game service lives in.
//
//   di::Container container;
//   container.Install<SettingsInstaller>(settings);             // installers bind, in start-up order
//   container.Bind<ViewBuilder>().AsSingle();                   // as itself
//   container.BindInterfacesTo<NetClock, IClock>().AsSingle();  // only as IClock: NetClock is hidden
//   container.BindInterfacesAndSelfTo<GameLoader, di::IInitializable>().AsSingle().NonLazy();
//   container.Build();        // makes eager services and every service with a step, in binding order
//   container.Initialize();   // once, at start-up
//   container.Tick();         // every frame (and LateTick())
//   container.Dispose();      // at quit: reverse order of creation
//
// A service names its collaborators with `using Inject = di::Deps<A, di::All<I>, di::Optional<B>>;` and
// takes them in that order as shared_ptr<A>, vector<shared_ptr<I>>, shared_ptr<B> (see deps.h); a type
// without Inject must be default-constructible. Dependencies are made depth-first, left to right.
//
// Rules:
// - Resolving while installers run is allowed and sees only the bindings made so far. An AsSingle
//   object made then is the very object Build() and later resolves use.
// - Resolve throws ResolveException naming the type and the type that needed it: no binding, several
//   bindings where one was expected, a dependency cycle (the message shows the chain). TryResolve
//   returns nullptr only when there is no binding; HasBinding answers the same question.
// - Bind and Install after Build() throw; Initialize/Tick/LateTick before Build() throw.
// - Steps (steps.h) come from the concrete type at compile time; a type with any step is made at Build
//   even without NonLazy. Initialize, Tick and LateTick run in binding order, once per object; Dispose in
//   reverse order of creation over everything the container made or was handed, including objects made
//   while installing. A failing Tick/LateTick/Dispose is logged ("[Container] Tick of X failed: ...")
//   and the others still run; a failing Initialize propagates. An object made after Initialize() is
//   initialised when made. Dispose is idempotent; after it, Tick and LateTick do nothing, existing
//   objects still resolve and making a new one throws.
// - The container owns its services for its whole life; they stay alive after Dispose until the
//   container is destroyed, which disposes first if that has not happened and then frees the objects in
//   reverse order of creation.
// - Instantiate<T>() makes a fresh T with injection; the container neither keeps nor steps it.
// - Main thread only. UNSUPPORTED: resolving from a destructor the container itself runs.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/base/format.h"
#include "platform/di/binding_builder.h"
#include "platform/di/deps.h"
#include "platform/di/injection.h"
#include "platform/di/installer.h"
#include "platform/di/registry.h"
#include "platform/di/resolve_exception.h"
#include "platform/di/statement.h"
#include "platform/di/steps.h"
#include "platform/di/type_name.h"

namespace platform::di {

namespace detail {
template <typename T, typename I>
inline constexpr bool kIsContractOf = std::is_base_of_v<I, T>&& std::is_convertible_v<T*, I*>;

template <typename T>
struct IsMarker : std::false_type {};
template <typename I>
struct IsMarker<All<I>> : std::true_type {};
template <typename I>
struct IsMarker<Optional<I>> : std::true_type {};

template <typename T>
constexpr void CheckRequest() {
  static_assert(!IsMarker<T>::value, "All<I> and Optional<T> belong in a Deps list; call ResolveAll or TryResolve");
  static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "ask the container for a plain type, not const or &");
}
}  // namespace detail

class Container {
 public:
  Container();
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  template <typename T>
  BindingBuilder<T> Bind() {
    return AddBinding<T, T>();
  }

  template <typename T, typename... Interfaces>
  BindingBuilder<T> BindInterfacesTo() {
    static_assert(sizeof...(Interfaces) > 0, "BindInterfacesTo<T, I...> needs at least one interface");
    static_assert((detail::kIsContractOf<T, Interfaces> && ...),
                  "BindInterfacesTo<T, I...>: T must derive publicly and unambiguously from every listed I");
    return AddBinding<T, Interfaces...>();
  }

  template <typename T, typename... Interfaces>
  BindingBuilder<T> BindInterfacesAndSelfTo() {
    static_assert((detail::kIsContractOf<T, Interfaces> && ...),
                  "BindInterfacesAndSelfTo<T, I...>: T must derive publicly and unambiguously from every listed I");
    return AddBinding<T, T, Interfaces...>();
  }

  template <typename I, typename T>
  BindingBuilder<T> BindAs() {
    return BindInterfacesTo<T, I>();
  }

  template <typename T>
  std::shared_ptr<T> Resolve() {
    detail::CheckRequest<T>();
    return std::static_pointer_cast<T>(_registry->Resolve(typeid(T), detail::Need::Required));
  }

  template <typename T>
  std::shared_ptr<T> TryResolve() {
    detail::CheckRequest<T>();
    return std::static_pointer_cast<T>(_registry->Resolve(typeid(T), detail::Need::Optional));
  }

  template <typename T>
  std::vector<std::shared_ptr<T>> ResolveAll() {
    detail::CheckRequest<T>();
    std::vector<std::shared_ptr<T>> typed;
    for (auto& object : _registry->ResolveAll(typeid(T))) typed.push_back(std::static_pointer_cast<T>(object));
    return typed;
  }

  template <typename T>
  bool HasBinding() const {
    detail::CheckRequest<T>();
    return _registry->HasBinding(typeid(T));
  }

  template <typename T>
  std::shared_ptr<T> Instantiate() {
    detail::CheckRequest<T>();
    detail::CheckInjectList<T>();
    static_assert(detail::CanConstruct<T>(),
                  "Instantiate<T>: T must be concrete, with an Inject list or a default constructor");
    return std::static_pointer_cast<T>(_registry->Instantiate(
        typeid(T), [](Container& container) -> detail::Erased { return detail::Construct<T>(container); }));
  }

  template <typename TInstaller, typename... Args>
  void Install(Args&&... args) {
    _registry->ThrowIfSealed(Format("Install of '{0}'", TypeName<TInstaller>()));
    TInstaller installer(std::forward<Args>(args)...);
    installer.InstallBindings(*this);
  }
  void Install(IInstaller& installer);

  void Build();
  void Initialize();
  void Tick();
  void LateTick();
  void Dispose();
  bool IsBuilt() const;
  bool IsDisposed() const;

 private:
  template <typename T, typename... Contracts>
  BindingBuilder<T> AddBinding();

  std::unique_ptr<detail::Registry> _registry;
};

template <typename T, typename... Contracts>
BindingBuilder<T> Container::AddBinding() {
  detail::CheckRequest<T>();
  auto statement = std::make_unique<detail::Statement>();
  statement->concrete = &typeid(T);
  statement->concreteName = TypeName<T>();
  statement->contracts = {detail::Contract{&typeid(Contracts), &detail::Upcast<T, Contracts>}...};
  statement->ops = detail::OpsOf<T>();
  if constexpr (!std::is_abstract_v<T>) detail::CheckInjectList<T>();
  if constexpr (detail::CanConstruct<T>()) {
    statement->make = [](Container& container) -> detail::Erased { return detail::Construct<T>(container); };
  }
  return BindingBuilder<T>(*_registry, _registry->Add(std::move(statement)));
}

}  // namespace platform::di
