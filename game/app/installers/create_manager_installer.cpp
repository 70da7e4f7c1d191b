/*
 * Makes the component registry during the install and leaves the template library and
 * CreateManager to factory lambdas, which resolve what they need when they run.
 */
#include "game/app/installers/create_manager_installer.h"

#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/app/factory/game_component_types.h"
#include "game/level/items/level_picture_translator.h"
#include "platform/content/content_store.h"
#include "platform/content/template_library.h"
#include "platform/scene/component_type_registry.h"

namespace game {

void CreateManagerInstaller::InstallBindings(platform::di::Container& container) {
  // Filled before it is bound, so nobody can resolve a registry without the game's component
  // types.
  auto registry = std::make_shared<platform::scene::ComponentTypeRegistry>();
  RegisterGameComponentTypes(*registry);
  container.Bind<platform::scene::ComponentTypeRegistry>().FromInstance(registry);
  container.Bind<platform::content::TemplateLibrary>()
      .FromMethod([](platform::di::Container& c) {
        auto library = std::make_shared<platform::content::TemplateLibrary>(
            c.Resolve<platform::content::ContentStore>(), c.Resolve<platform::scene::ComponentTypeRegistry>());
        // Added before the library is returned, so whoever resolves it gets the translators too.
        AddLevelPictureTranslators(*library);
        return library;
      })
      .AsSingle();
  // The manager gets a raw pointer, so the container must outlive its use.
  container.Bind<CreateManager>()
      .FromMethod([](platform::di::Container& c) { return std::make_shared<CreateManager>(&c); })
      .AsSingle();
}

}  // namespace game
