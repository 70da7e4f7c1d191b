#pragma once
// AssetManager: releases the level content at a level switch.
//
//   _assetManager->CollectOnTransition();   // after the loading screen covers the old level
//
// CollectOnTransition runs ResourcesManager::ReleaseLevelResources, then unloads every cached asset
// nothing references any more, so the previous level's pictures are gone before the next is built.
// A restart of the same level does not call it.
#include <memory>

#include "game/core/factory/resources_manager.h"
#include "platform/content/asset_cache.h"
#include "platform/di/deps.h"

namespace game {

class AssetManager {
 public:
  using Inject = platform::di::Deps<ResourcesManager, platform::content::AssetCache>;
  AssetManager(std::shared_ptr<ResourcesManager> resourcesManager, std::shared_ptr<platform::content::AssetCache> assets);

  void CollectOnTransition();

 private:
  std::shared_ptr<ResourcesManager> _resourcesManager;
  std::shared_ptr<platform::content::AssetCache> _assets;
};

}  // namespace game
