// The pool of the game's audio sources: its size, growth, misuse and the persistent scene it keeps its
// objects in.
#include "game/core/audio/audio_source_pool.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/base/exceptions.h"
#include "platform/scene/world.h"
#include "tests/game/core/audio/audio_world.h"

namespace game {
namespace {

using testing_audio::AudioWorld;

// Idle sources are fully built objects, each with its engine source beside it, but inactive and
// without a pool pointer. That pointer is what marks a source as spawned.
TEST(AudioSourcePool, StartsWithItsInitialSizeOfIdleSourcesUnderOnePersistentRoot) {
  AudioWorld world(3);
  AudioSourcePool& pool = *world.pool;
  EXPECT_EQ(pool.NumTotal(), 3);
  EXPECT_EQ(pool.NumActive(), 0);
  ASSERT_NE(pool.Root(), nullptr);
  // Compares addresses: the root must be in the world's own persistent scene, not in one that
  // merely looks like it.
  EXPECT_EQ(&pool.Root()->GetScene(), &world.layers.World().PersistentScene());
  std::vector<AudioSource*> sources = pool.Root()->GetComponentsInChildren<AudioSource>(true);
  ASSERT_EQ(sources.size(), 3u);
  for (AudioSource* source : sources) {
    EXPECT_FALSE(source->gameObject().ActiveSelf());
    EXPECT_NE(source->gameObject().GetComponent<platform::audio::AudioSource>(), nullptr);
    EXPECT_EQ(source->Pool(), nullptr);  // idle: no pool until spawned
  }
}

// With two initial sources the third spawn is the first that has to grow the pool. Despawning
// clears the pool pointer and deactivates the object, after which the same object is handed out
// again.
TEST(AudioSourcePool, SpawnHandsOutIdleSourcesFirstAndGrowsByOneWhenNoneIsIdle) {
  AudioWorld world(2);
  AudioSourcePool& pool = *world.pool;
  AudioSource& a = pool.Spawn();
  AudioSource& b = pool.Spawn();
  EXPECT_EQ(pool.NumTotal(), 2);
  AudioSource& c = pool.Spawn();
  EXPECT_EQ(pool.NumTotal(), 3);
  EXPECT_EQ(pool.NumActive(), 3);
  EXPECT_NE(&a, &b);
  EXPECT_NE(&b, &c);
  EXPECT_TRUE(c.gameObject().ActiveInHierarchy());
  EXPECT_EQ(c.Pool(), world.pool);

  b.DespawnIt();
  EXPECT_EQ(pool.NumActive(), 2);
  EXPECT_EQ(b.Pool(), nullptr);
  EXPECT_FALSE(b.gameObject().ActiveSelf());
  EXPECT_EQ(&pool.Spawn(), &b);  // the idle one again, no growth
  EXPECT_EQ(pool.NumTotal(), 3);
}

// The root is made together with the first source, so callers have to expect a null Root on a pool
// that is still empty.
TEST(AudioSourcePool, AZeroSizedPoolMakesItsFirstSourceOnTheFirstSpawn) {
  AudioWorld world(0);
  EXPECT_EQ(world.pool->NumTotal(), 0);
  EXPECT_EQ(world.pool->Root(), nullptr);
  world.pool->Spawn();
  EXPECT_EQ(world.pool->NumTotal(), 1);
  EXPECT_NE(world.pool->Root(), nullptr);
}

// Despawn on the pool is strict and throws for a source it does not have out, whether idle or from
// another pool. DespawnIt on the source is lenient, because an idle source has no pool pointer to
// go through.
TEST(AudioSourcePool, MisuseThrowsAndNamesTheMistake) {
  AudioWorld world(1);
  AudioSource& source = world.pool->Spawn();
  world.pool->Despawn(source);
  try {
    world.pool->Despawn(source);
    FAIL() << "a second despawn was accepted";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("despawned twice"), std::string::npos) << e.what();
  }
  source.DespawnIt();  // idle: it has no pool to return to, so nothing happens

  // The foreign source is properly spawned, only by another pool, so this checks ownership and not
  // just the active state.
  auto other = AudioSourcePool::Create(1);
  AudioSource& foreign = other->Spawn();
  EXPECT_THROW(world.pool->Despawn(foreign), platform::InvalidOperationException);
  EXPECT_THROW(AudioSourcePool::Create(-1), platform::ArgumentException);
}

// Destroying a spawned source drops the total from 2 to 1. Of the next two spawns the first takes
// the remaining idle source and the second grows the pool back to 2.
TEST(AudioSourcePool, ASourceDestroyedBySomeoneElseIsDroppedAndReplaced) {
  AudioWorld world(2);
  AudioSource& first = world.pool->Spawn();
  platform::scene::Destroy(first.gameObject());
  EXPECT_EQ(world.pool->NumTotal(), 1);
  world.pool->Spawn();
  world.pool->Spawn();
  EXPECT_EQ(world.pool->NumTotal(), 2);

  platform::scene::Destroy(*world.pool->Root());  // the whole pool's objects
  world.layers.Step();
  EXPECT_EQ(world.pool->NumTotal(), 0);
  // The root went with its children, so this spawn must build a new one, again in the persistent
  // scene.
  AudioSource& fresh = world.pool->Spawn();
  EXPECT_EQ(&fresh.gameObject().GetScene(), &world.layers.World().PersistentScene());
}

TEST(AudioSourcePool, DestroyingThePoolDestroysItsObjects) {
  AudioWorld world(2);
  platform::Ref<platform::scene::GameObject> root(world.pool->Root());
  // The service shares ownership of the pool, so it has to go first; otherwise resetting the
  // world's pointer would leave the pool alive and the root with it.
  world.service.reset();
  world.pool.reset();
  EXPECT_FALSE(root.IsAlive());
}

// The game's component works on an engine source that must sit on the same object. The pool adds
// both; here only one is added, and playing throws.
TEST(AudioSourcePool, ASourceWithoutAnEngineSourceIsAWiringMistake) {
  AudioWorld world;
  AudioSource& bare = platform::scene::GameObject::Create("Bare").AddComponent<AudioSource>();
  EXPECT_THROW(bare.PlayOnce(world.halfSecond), platform::InvalidOperationException);
}

}  // namespace
}  // namespace game
