/*
 * Narrows asset loading to scene templates. Loads go through a private AddressableAssetProvider,
 * so Dispose releases the handles taken through this object and leaves other providers on the same
 * cache alone.
 */
#include "game/core/factory/addressable_resource_provider.h"

#include <utility>

namespace game {

// A null cache is refused by the inner provider's constructor.
AddressableResourceProvider::AddressableResourceProvider(std::shared_ptr<platform::content::AssetCache> assets)
    : assetProvider(std::make_unique<AddressableAssetProvider>(std::move(assets))) {}

platform::async::Task<std::shared_ptr<const platform::scene::SceneTemplate>>
AddressableResourceProvider::LoadSceneObjectAsync(std::string key) {
  return assetProvider->LoadAssetAsync<platform::scene::SceneTemplate>(std::move(key));
}

void AddressableResourceProvider::Dispose() { assetProvider->Dispose(); }

}  // namespace game
