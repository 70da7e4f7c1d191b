#pragma once
// CreateManager: the one factory for everything the game makes after start-up, so that every new
// object receives its collaborators from the container: view models, view containers, level
// resources and gameplays, tutorial sequences, and copies of object templates.
//
//   auto viewModel = _createManager->Instantiate<LivesDialogViewModel>();      // constructor injection
//   auto& view = _createManager->InstantiateTemplateForComponent<LivesDialogView>(*dialogTemplate,
//                                                                                 &dialogsRoot.transform());
//   auto& items = _createManager->InstantiateTemplateForComponent(levelImageTemplate, &foreground);
//   auto& blank = _createManager->InstantiateTemplateForComponent<Image>("templates/level/blank");
//
// Objects: Instantiate<T>() is Container::Instantiate<T>(): a fresh T whose constructor takes what
// T::Inject names; the caller owns it and the container neither keeps nor steps it.
// Templates: a copy is made as template_instantiator.h describes, with the container as injector, so
// every registered component with an Inject list gets its Construct(...) before any Awake (see
// component_type_registry.h for how a component asks). The component T returned is the first T on
// the copy's root; a template without one is destroyed again and InvalidOperationException names
// the template and T. Bad field values throw json::JsonError, missing collaborators the container's
// ResolveException; nothing of the copy survives an error.
// InjectGameObject injects into the registered components of a tree made in code; those have
// already had their Awake.
//
// Lifetime: bound AsSingle in the container, which it borrows; main thread only.
#include <memory>
#include <string_view>

#include "platform/di/container.h"
#include "platform/di/type_name.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template.h"
#include "platform/scene/transform.h"

namespace game {

enum class TemplateActivation {
  AsAuthored,  // the root is active unless the template says otherwise
  Inactive,    // the root starts inactive (only Awake runs), as pooled copies do
};

class CreateManager {
 public:
  // ArgumentNullException naming the missing type.
  explicit CreateManager(platform::di::Container* container);

  template <typename T>
  std::shared_ptr<T> Instantiate() {
    return _container->Instantiate<T>();
  }

  template <typename T>
  T& InstantiateTemplateForComponent(const platform::scene::SceneTemplate& source,
                                     platform::scene::Transform* parent = nullptr) {
    return ComponentOf<T>(InstantiateTemplate(source, parent), source);
  }
  template <typename T>
  T& InstantiateTemplateForComponent(const platform::scene::ComponentTemplate<T>& source,
                                     platform::scene::Transform* parent = nullptr) {
    return InstantiateTemplateForComponent<T>(*source.Template(), parent);
  }
  // Loads the template under `key` (content/<key>.json) first.
  template <typename T>
  T& InstantiateTemplateForComponent(std::string_view key, platform::scene::Transform* parent = nullptr) {
    auto source = LoadTemplate(key);
    return InstantiateTemplateForComponent<T>(*source, parent);
  }

  platform::scene::GameObject& InstantiateTemplate(const platform::scene::SceneTemplate& source,
                                                   platform::scene::Transform* parent = nullptr,
                                                   TemplateActivation activation = TemplateActivation::AsAuthored);
  std::shared_ptr<const platform::scene::SceneTemplate> LoadTemplate(std::string_view key);
  void InjectGameObject(platform::scene::GameObject& root);

  platform::di::Container& Container() const { return *_container; }

 private:
  template <typename T>
  T& ComponentOf(platform::scene::GameObject& root, const platform::scene::SceneTemplate& source);
  [[noreturn]] static void ThrowNoComponent(platform::scene::GameObject& root,
                                            const platform::scene::SceneTemplate& source, const std::string& type);

  platform::di::Container* _container;
};

template <typename T>
T& CreateManager::ComponentOf(platform::scene::GameObject& root, const platform::scene::SceneTemplate& source) {
  T* component = root.GetComponent<T>();
  if (!component) ThrowNoComponent(root, source, platform::di::TypeName<T>());
  return *component;
}

}  // namespace game
