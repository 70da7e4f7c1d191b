/*
 * Wires level loading around a single asset cache. ResourcesManager and AssetManager receive the
 * same instance, which matters because one releases handles into the cache that the other then
 * sweeps.
 */
#include "game/core/factory/resources_manager_installer.h"

#include <memory>

#include "game/core/factory/asset_manager.h"
#include "game/core/factory/resources_manager.h"
#include "platform/content/asset_cache.h"
#include "platform/content/content_store.h"
#include "platform/content/template_library.h"

namespace game {

void ResourcesManagerInstaller::InstallBindings(platform::di::Container& container) {
  container.Bind<platform::content::AssetCache>()
      .FromMethod([](platform::di::Container& c) {
        auto cache = std::make_shared<platform::content::AssetCache>(c.Resolve<platform::content::ContentStore>());
        // Done before the cache is returned, so nobody can resolve one that lacks its template
        // loader.
        platform::content::RegisterTemplateLoader(*cache, c.Resolve<platform::content::TemplateLibrary>());
        return cache;
      })
      .AsSingle();
  container.BindInterfacesAndSelfTo<ResourcesManager, platform::di::IDisposable>().AsSingle();
  container.Bind<AssetManager>().AsSingle();
}

}  // namespace game
