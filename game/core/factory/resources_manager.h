#pragma once
// ResourcesManager: tracks the level content loaded by key while a level lives and releases it
// together when the level is left or replaced (AssetManager::CollectOnTransition).
//
//   auto background = co_await _resourcesManager->LevelResourceProvider()->LoadSceneObjectAsync(key);
//   _resourcesManager->ReleaseLevelResources();     // every handle taken since the last release
//
// The provider is made at construction and kept for the process. Disposing the manager (container
// shut-down) releases what is still tracked. Main thread only.
#include <memory>

#include "game/core/factory/addressable_resource_provider.h"
#include "game/core/factory/i_resource_provider.h"
#include "platform/content/asset_cache.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class ResourcesManager : public platform::di::IDisposable {
 public:
  using Inject = platform::di::Deps<platform::content::AssetCache>;
  explicit ResourcesManager(std::shared_ptr<platform::content::AssetCache> assets);

  std::shared_ptr<IResourceProvider> LevelResourceProvider() const { return _levelResourceProvider; }
  void ReleaseLevelResources();
  void Dispose() override;

 private:
  std::shared_ptr<AddressableResourceProvider> _levelResourceProvider;
};

}  // namespace game
