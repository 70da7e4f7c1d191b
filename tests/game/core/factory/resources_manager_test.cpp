/*
 * Follows level content from request to release. A load through the provider takes a handle on its
 * key at once, finishes in a later frame, and stays tracked until the asset manager collects at a
 * level switch or the container is disposed. The store's reference counts show the handles, and
 * the cache shows whether the content was really unloaded. Loads that are cancelled or fail go
 * through the same release as successful ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "factory_fixture.h"
#include "game/core/factory/asset_manager.h"
#include "game/core/factory/resources_manager.h"
#include "platform/content/asset_cache.h"
#include "platform/json/json_error.h"
#include "task_outcome.h"

namespace game::factory_test {
namespace {

using platform::scene::ComponentTemplate;
using platform::scene::SceneTemplate;
using TemplateOutcome = Outcome<std::shared_ptr<const SceneTemplate>>;

constexpr const char* kMeadowBackground = "scenery/meadow/background";
constexpr const char* kMeadowItems = "scenery/meadow/items";
constexpr const char* kPondBackground = "scenery/pond/background";

class ResourcesManagerTest : public FactoryTest {
 protected:
  // These initialisers run after the base fixture's constructor, so the container is already built
  // and initialised when they resolve from it.
  std::shared_ptr<ResourcesManager> resources = container.Resolve<ResourcesManager>();
  std::shared_ptr<AssetManager> assetManager = container.Resolve<AssetManager>();
  std::shared_ptr<platform::content::AssetCache> cache = container.Resolve<platform::content::AssetCache>();
  // Loads go through this provider, and the resources manager it comes from releases them
  // together.
  std::shared_ptr<IResourceProvider> provider = resources->LevelResourceProvider();
};

TEST_F(ResourcesManagerTest, LevelContentLoadsByKeyAndIsReleasedAtTheLevelSwitch) {
  // Watch records the outcome of the load, be it a value, an error or a cancellation, so the test
  // can examine it between frames.
  auto background = Watch(provider->LoadSceneObjectAsync(kMeadowBackground));
  auto items = Watch(provider->LoadSceneObjectComponentAsync<LevelPicture>(kMeadowItems));
  EXPECT_EQ(store->RefCount(kMeadowBackground), 1);  // tracked before the load completes
  Frames();
  ASSERT_TRUE(background->value.has_value()) << background->message;
  ASSERT_TRUE(items->value.has_value()) << items->message;
  EXPECT_EQ((*background->value)->Name(), "MeadowBackground");

  GameObject& foreground = GameObject::Create("ContainerForeground");
  // The loaded value already carries the component type, so no template argument is needed and the
  // call returns a LevelPicture.
  LevelPicture& picture = createManager->InstantiateTemplateForComponent(*items->value, &foreground.transform());
  EXPECT_EQ(picture.itemCount, 14);
  EXPECT_EQ(store->RefCount(kMeadowItems), 1);

  // The level switch: it releases the tracked handles and also empties the cache, which the checks
  // below test separately.
  assetManager->CollectOnTransition();
  EXPECT_EQ(store->RefCount(kMeadowBackground), 0);
  EXPECT_EQ(store->RefCount(kMeadowItems), 0);
  EXPECT_FALSE(cache->IsCached(kMeadowBackground));  // unloaded, not just unreferenced
  EXPECT_EQ(cache->CachedCount(), 0u);
  EXPECT_EQ(picture.itemCount, 14);  // copies in the scene are the level's to destroy

  // The provider stays usable: the next level's loads are tracked afresh.
  auto next = Watch(provider->LoadSceneObjectAsync(kPondBackground));
  Frames();
  EXPECT_EQ(store->RefCount(kPondBackground), 1);
  assetManager->CollectOnTransition();
  EXPECT_EQ(store->RefCount(kPondBackground), 0);
}

TEST_F(ResourcesManagerTest, TwoLoadsOfOneKeyTakeTwoHandlesAndOneReleaseFreesBoth) {
  auto first = Watch(provider->LoadSceneObjectAsync(kMeadowBackground));
  Frames();
  auto restart = Watch(provider->LoadSceneObjectAsync(kMeadowBackground));  // a restart: already loaded
  // No frame has run since the request, so a load of cached content completes at once.
  EXPECT_TRUE(restart->done);
  // Both loads give the same template object; just the handle is new, which is why the count is 2
  // and not 1.
  EXPECT_EQ(*restart->value, *first->value);
  EXPECT_EQ(store->RefCount(kMeadowBackground), 2);

  // One call drops both handles, so the count goes from 2 to 0. Releasing one per key would leave
  // 1 and keep the content loaded.
  resources->ReleaseLevelResources();
  EXPECT_EQ(store->RefCount(kMeadowBackground), 0);
  resources->ReleaseLevelResources();  // nothing tracked: nothing happens
  assetManager->CollectOnTransition();
  EXPECT_EQ(store->RefCount(kMeadowBackground), 0);
}

// The fault this guards: content released while its load was running was handed to the waiting
// level code once the load finished.
TEST_F(ResourcesManagerTest, ALoadStillRunningAtTheSwitchEndsCancelledAndNeverGetsTheAsset) {
  auto background = Watch(provider->LoadSceneObjectAsync(kMeadowBackground));
  auto items = Watch(provider->LoadSceneObjectComponentAsync<LevelPicture>(kMeadowItems));

  // The waiting tasks end as cancelled inside this call, with a message that names the released
  // key, and their handles are dropped at the same time.
  assetManager->CollectOnTransition();  // before any frame: both loads still run
  EXPECT_TRUE(background->canceled);
  EXPECT_TRUE(items->canceled);
  EXPECT_NE(background->message.find("\"scenery/meadow/background\" was released"), std::string::npos)
      << background->message;
  EXPECT_FALSE(background->value.has_value());
  EXPECT_EQ(store->RefCount(kMeadowBackground), 0);

  // Gives the interrupted loads time to finish in the background: a late result must neither reach
  // the waiting task nor put the content back in the cache.
  Frames(3);
  EXPECT_FALSE(background->value.has_value());
  EXPECT_FALSE(cache->IsCached(kMeadowBackground));
  EXPECT_EQ(cache->CachedCount(), 0u);
}

TEST_F(ResourcesManagerTest, AFailedLoadReportsTheErrorAndItsHandleIsReleasedWithTheOthers) {
  auto missing = Watch(provider->LoadSceneObjectAsync("scenery/nowhere/background"));
  // The background exists but its root has no LevelPicture, so the load fails on the component
  // check and not on the key.
  auto wrongType = Watch(provider->LoadSceneObjectComponentAsync<LevelPicture>(kMeadowBackground));
  Frames();
  ASSERT_TRUE(missing->done);
  EXPECT_THROW(std::rethrow_exception(missing->error), platform::KeyNotFoundException);
  // A failed load still holds its handle. It is tracked from the request on, so the next switch
  // brings the count from 1 to 0 like any other.
  EXPECT_EQ(store->RefCount("scenery/nowhere/background"), 1);
  ASSERT_TRUE(wrongType->done);
  EXPECT_THROW(std::rethrow_exception(wrongType->error), platform::json::JsonError);
  EXPECT_NE(wrongType->message.find("content/scenery/meadow/background.json: /: the root 'MeadowBackground' has no"),
            std::string::npos)
      << wrongType->message;

  assetManager->CollectOnTransition();
  EXPECT_EQ(store->RefCount("scenery/nowhere/background"), 0);
  EXPECT_EQ(store->RefCount(kMeadowBackground), 0);
}

TEST_F(ResourcesManagerTest, ShuttingTheContainerDownReleasesWhatIsStillTracked) {
  auto background = Watch(provider->LoadSceneObjectAsync(kMeadowBackground));
  Frames();
  EXPECT_EQ(store->RefCount(kMeadowBackground), 1);
  // No level switch comes first, so the release has to come from the container's own shutdown.
  container.Dispose();
  EXPECT_EQ(store->RefCount(kMeadowBackground), 0);
}

TEST_F(ResourcesManagerTest, TheAssetManagerNeedsTheResourcesManager) {
  try {
    // A valid cache is passed, so the error can be due to the first argument alone.
    AssetManager manager(nullptr, cache);
    FAIL() << "expected ArgumentNullException";
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "ResourcesManager");
  }
}

}  // namespace
}  // namespace game::factory_test
