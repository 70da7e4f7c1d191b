#pragma once
// AddressableAssetProvider: an IAssetProvider over the addressable content system (AssetCache). It
// keeps the handle of every load since the last release, in load order.
//
// - A load appends its handle at once, before the load completes, so a load still running at a
//   release is released with the others.
// - Dispose releases every handle once, in list order, and empties the list. The provider stays
//   usable: later loads are tracked afresh. Loading a key twice takes two handles and releases both.
// - A load released before it completed never hands its asset to the caller: the awaited task ends
//   with OperationCanceledException (asset_handle.h). A failed or missing key ends it with the
//   content system's error; that handle is still tracked and released with the others.
// Main thread only.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/core/factory/i_asset_provider.h"
#include "platform/content/asset_cache.h"

namespace game {

class AddressableAssetProvider final : public IAssetProvider {
 public:
  explicit AddressableAssetProvider(std::shared_ptr<platform::content::AssetCache> assets);

  platform::async::Task<std::shared_ptr<const void>> LoadErasedAssetAsync(std::string key,
                                                                         const std::type_info& type) override;
  void Dispose() override;

  const std::vector<std::shared_ptr<platform::content::AssetHandleBase>>& Handles() const { return handles; }

 private:
  std::shared_ptr<platform::content::AssetCache> _assets;
  std::vector<std::shared_ptr<platform::content::AssetHandleBase>> handles;
};

}  // namespace game
