#include "game/core/factory/create_manager.h"

#include <typeinfo>

#include "game/core/class_extensions.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/template_library.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/template_instantiator.h"

namespace game {

CreateManager::CreateManager(platform::di::Container* container) : _container(container) {
  ClassExtensions::ThrowIfNull(_container);
}

platform::scene::GameObject& CreateManager::InstantiateTemplate(const platform::scene::SceneTemplate& source,
                                                                platform::scene::Transform* parent,
                                                                TemplateActivation activation) {
  return platform::scene::InstantiateTemplate(
      source, {.parent = parent, .container = _container, .active = activation == TemplateActivation::AsAuthored});
}

std::shared_ptr<const platform::scene::SceneTemplate> CreateManager::LoadTemplate(std::string_view key) {
  return _container->Resolve<platform::content::TemplateLibrary>()->Load(key);
}

void CreateManager::InjectGameObject(platform::scene::GameObject& root) {
  auto registry = _container->Resolve<platform::scene::ComponentTypeRegistry>();
  for (platform::scene::Component* component : root.GetComponentsInChildren<platform::scene::Component>(true)) {
    // The lookup uses the runtime class of the component, not the Component base. A class the
    // registry does not know gives null and is skipped without an error.
    const platform::scene::ComponentType* type = registry->FindByType(typeid(*component));
    if (type && type->NeedsInjection()) type->Inject(*component, *_container);
  }
}

void CreateManager::ThrowNoComponent(platform::scene::GameObject& root, const platform::scene::SceneTemplate& source,
                                     const std::string& type) {
  const std::string name = source.Name();
  // The caller never receives a reference to this copy, so it is destroyed here, before the throw,
  // or it would stay in the scene with no owner.
  platform::scene::Destroy(root);
  throw platform::InvalidOperationException(
      platform::Format("[CreateManager] The template '{0}' ({1}) has no {2} on its root.", name, source.Source(), type));
}

}  // namespace game
