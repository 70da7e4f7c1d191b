#include "game/core/factory/asset_manager.h"

#include "game/core/class_extensions.h"

namespace game {

AssetManager::AssetManager(std::shared_ptr<ResourcesManager> resourcesManager,
                           std::shared_ptr<platform::content::AssetCache> assets)
    : _resourcesManager(ClassExtensions::ThrowIfNull(resourcesManager)),
      _assets(ClassExtensions::ThrowIfNull(assets)) {}

void AssetManager::CollectOnTransition() {
  // Must come first: handles still tracked for the old level would count as references and keep
  // its assets cached.
  _resourcesManager->ReleaseLevelResources();
  _assets->UnloadUnusedAssets();
}

}  // namespace game
