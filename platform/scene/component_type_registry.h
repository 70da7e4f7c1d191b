#pragma once
// ComponentTypeRegistry: the table that lets templates name component types. Each entry maps a type
// name to a creator (adds the component to an object), a field reader (template_fields.h) and, for
// a type with an Inject list, the injection step.
//
//   ComponentTypeRegistry registry;
//   registry.Register<CanvasGroup>("CanvasGroup", [](ComponentFields& f) -> Fields<CanvasGroup> {
//     auto alpha = f.Read<float>("alpha");
//     return [=](CanvasGroup& group, const NodeLinks&) { if (alpha) group.SetAlpha(*alpha); };
//   });
//   registry.Register<RectTransform>("RectTransform", ReadRect);
//   registry.RegisterNodeMember("rect", "RectTransform");     // a node's "rect" member is that component
//   registry.Register<LivesDialogView>("LivesDialog");        // no fields
//
// Injection into components. A component that needs collaborators from the container lists them as
// services do and takes them in a Construct method, in the same order and forms (deps.h):
//
//   class LivesDialogView : public platform::scene::Component {
//    public:
//     using Inject = platform::di::Deps<LivesManager, platform::di::Optional<IAnalyticsService>>;
//     void Construct(std::shared_ptr<LivesManager> lives, std::shared_ptr<IAnalyticsService> analytics);
//   };
//
// Components need a default constructor. Instantiation calls Construct after every field of the
// instance is set and before any Awake (template_instantiator.h), so Awake and OnEnable may use
// both. A type with an Inject list but no matching Construct fails to compile with a message that
// says so. UNSUPPORTED: injecting a component type that is not registered (the registry is what
// knows its Inject list).
//
// Registering a name twice, or one C++ type under two names, throws InvalidOperationException; so
// does a node member whose type is not registered or whose name a node already uses ("name",
// "active", "transform", "components", "children", "template"). Fill the registry at start-up,
// before templates load; reading it is then safe from anywhere on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/di/container.h"
#include "platform/di/injection.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template_fields.h"

namespace platform::scene {

// Sets the fields read from one template entry on one instance of T.
template <typename T>
using Fields = std::function<void(T&, const NodeLinks&)>;
using FieldApplier = Fields<Component>;

class ComponentType {
 public:
  using Creator = Component& (*)(GameObject&);
  using Parser = std::function<FieldApplier(ComponentFields&)>;
  using Injector = void (*)(Component&, di::Container&);

  ComponentType(std::string name, const std::type_info& type, Creator create, Parser parse, Injector inject)
      : _name(std::move(name)), _type(&type), _create(create), _parse(std::move(parse)), _inject(inject) {}

  const std::string& Name() const { return _name; }
  const std::type_info& Type() const { return *_type; }
  bool NeedsInjection() const { return _inject != nullptr; }

  Component& AddTo(GameObject& object) const { return _create(object); }
  // Empty when the type reads no fields.
  FieldApplier ParseFields(ComponentFields& fields) const { return _parse ? _parse(fields) : FieldApplier(); }
  void Inject(Component& component, di::Container& container) const {
    if (_inject) _inject(component, container);
  }

 private:
  std::string _name;
  const std::type_info* _type;
  Creator _create;
  Parser _parse;
  Injector _inject;
};

namespace detail {

template <typename T, typename... Ds>
void ConstructFrom(T& component, di::Container& container, di::Deps<Ds...>*) {
  static_assert(
      requires(T & c, typename di::detail::Injected<Ds>::Type... args) { c.Construct(std::move(args)...); },
      "A component with an Inject list needs Construct(...) taking what Inject names, in that order: "
      "shared_ptr<A> for A, vector<shared_ptr<I>> for All<I>, shared_ptr<T> for Optional<T>");
  // A braced list resolves left to right, as constructor injection does.
  std::tuple<typename di::detail::Injected<Ds>::Type...> args{di::detail::Injected<Ds>::Get(container)...};
  std::apply([&component](auto&&... a) { component.Construct(std::move(a)...); }, std::move(args));
}

template <typename T>
ComponentType::Injector InjectorOf() {
  if constexpr (di::detail::HasInjectList<T>) {
    static_assert(di::detail::IsDeps<typename T::Inject>::value, "T::Inject must be a platform::di::Deps<...> list");
    return [](Component& component, di::Container& container) {
      ConstructFrom(static_cast<T&>(component), container, static_cast<typename T::Inject*>(nullptr));
    };
  } else {
    return nullptr;
  }
}

template <typename T>
Component& CreateOn(GameObject& object) {
  return object.AddComponent<T>();
}

}  // namespace detail

class ComponentTypeRegistry {
 public:
  ComponentTypeRegistry() = default;
  ComponentTypeRegistry(const ComponentTypeRegistry&) = delete;
  ComponentTypeRegistry& operator=(const ComponentTypeRegistry&) = delete;

  template <typename T>
  void Register(std::string name) {
    Register<T>(std::move(name), std::function<Fields<T>(ComponentFields&)>());
  }
  template <typename T>
  void Register(std::string name, std::function<Fields<T>(ComponentFields&)> parse);

  void RegisterNodeMember(std::string member, std::string_view typeName);

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* FindByType(const std::type_info& type) const;
  const ComponentType* FindNodeMember(std::string_view member) const;
  std::vector<std::string> Names() const;  // sorted

 private:
  void Add(std::unique_ptr<ComponentType> type);

  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> _byName;
  std::unordered_map<std::type_index, const ComponentType*> _byType;
  std::map<std::string, const ComponentType*, std::less<>> _nodeMembers;
};

template <typename T>
void ComponentTypeRegistry::Register(std::string name, std::function<Fields<T>(ComponentFields&)> parse) {
  static_assert(std::is_base_of_v<Component, T>, "Register<T>: T must derive from platform::scene::Component");
  static_assert(std::is_default_constructible_v<T>, "Register<T>: templates make components with no arguments");
  ComponentType::Parser erased;
  if (parse) {
    erased = [parse = std::move(parse)](ComponentFields& fields) -> FieldApplier {
      Fields<T> typed = parse(fields);
      if (!typed) return {};
      return [typed = std::move(typed)](Component& component, const NodeLinks& links) {
        typed(static_cast<T&>(component), links);
      };
    };
  }
  Add(std::make_unique<ComponentType>(std::move(name), typeid(T), &detail::CreateOn<T>, std::move(erased),
                                      detail::InjectorOf<T>()));
}

}  // namespace platform::scene
