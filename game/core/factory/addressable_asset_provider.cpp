#include "game/core/factory/addressable_asset_provider.h"

#include <utility>

#include "game/core/class_extensions.h"

namespace game {

AddressableAssetProvider::AddressableAssetProvider(std::shared_ptr<platform::content::AssetCache> assets)
    : _assets(ClassExtensions::ThrowIfNull(assets)) {}

platform::async::Task<std::shared_ptr<const void>> AddressableAssetProvider::LoadErasedAssetAsync(
    std::string key, const std::type_info& type) {
  std::shared_ptr<platform::content::AssetHandleBase> handle = _assets->LoadAsync(key, type);
  handles.push_back(handle);
  // This is a plain function, not a coroutine, so the handle is recorded during the call even if
  // the caller never awaits the returned task.
  return handle->WaitErasedAsync();
}

void AddressableAssetProvider::Dispose() {
  // Releasing resumes waiting code inline; a load it starts belongs to the next release.
  std::vector<std::shared_ptr<platform::content::AssetHandleBase>> released = std::move(handles);
  handles.clear();
  for (const auto& handle : released) {
    // Handles() exposes the handles, so one may already have been released elsewhere.
    if (!handle->IsReleased()) handle->Release();
  }
}

}  // namespace game
