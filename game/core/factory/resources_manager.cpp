/*
 * Level switch and shut-down share one release path; the provider object itself is kept, so
 * pointers from LevelResourceProvider remain usable afterwards.
 */
#include "game/core/factory/resources_manager.h"

#include "game/core/class_extensions.h"

namespace game {

ResourcesManager::ResourcesManager(std::shared_ptr<platform::content::AssetCache> assets)
    : _levelResourceProvider(std::make_shared<AddressableResourceProvider>(ClassExtensions::ThrowIfNull(assets))) {}

void ResourcesManager::ReleaseLevelResources() { _levelResourceProvider->Dispose(); }

void ResourcesManager::Dispose() { ReleaseLevelResources(); }

}  // namespace game
