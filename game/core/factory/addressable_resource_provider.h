#pragma once
// AddressableResourceProvider: the IResourceProvider for level content. Its loads go through an
// AddressableAssetProvider made at construction, which tracks their handles; Dispose releases them
// (addressable_asset_provider.h for the rules).
#include <memory>
#include <string>

#include "game/core/factory/addressable_asset_provider.h"
#include "game/core/factory/i_resource_provider.h"
#include "platform/content/asset_cache.h"

namespace game {

class AddressableResourceProvider final : public IResourceProvider {
 public:
  explicit AddressableResourceProvider(std::shared_ptr<platform::content::AssetCache> assets);

  platform::async::Task<std::shared_ptr<const platform::scene::SceneTemplate>> LoadSceneObjectAsync(
      std::string key) override;
  void Dispose() override;

  const AddressableAssetProvider& AssetProvider() const { return *assetProvider; }

 private:
  std::unique_ptr<AddressableAssetProvider> assetProvider;
};

}  // namespace game
