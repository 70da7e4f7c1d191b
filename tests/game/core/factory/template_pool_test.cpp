/*
 * Checks the pools that keep copies of a template ready for reuse. A pool fills itself with
 * inactive copies, hands them out on Spawn, makes more when none is idle, and takes them back on
 * Despawn under its own parent. The typed pool gives out the component of each copy and calls its
 * spawn hooks, while the plain one works with game objects. The counts of total and active copies
 * are compared with the children of the parent object and with the counters in Spark.
 */
#include <gtest/gtest.h>

#include <vector>

#include "factory_fixture.h"
#include "game/core/factory/template_memory_pool.h"
#include "game/core/factory/template_pool.h"

namespace game::factory_test {
namespace {

class TemplatePoolTest : public FactoryTest {
 protected:
  std::shared_ptr<const platform::scene::SceneTemplate> spark = createManager->LoadTemplate("templates/fx/spark");
  // The parent for the pooled copies, so its child count shows what a pool has created or removed.
  GameObject& effects = GameObject::Create("Effects");
};

TEST_F(TemplatePoolTest, ThePoolStartsWithItsInitialSizeOfIdleInjectedCopies) {
  TemplateMemoryPool<Spark> pool(createManager, spark, 3, &effects.transform());
  EXPECT_EQ(pool.InitialSize(), 3);
  EXPECT_EQ(pool.NumTotal(), 3);
  EXPECT_EQ(pool.NumActive(), 0);
  ASSERT_EQ(effects.transform().ChildCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    GameObject& copy = effects.transform().Child(i)->gameObject();
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copy.GetComponent<Spark>()->service, container.Resolve<ScoreService>());
    EXPECT_EQ(copy.GetComponent<Spark>()->enables, 0) << "idle copies never became active";
  }
}

TEST_F(TemplatePoolTest, SpawnActivatesAndGrowsWithoutLimitDespawnDeactivatesAndKeeps) {
  TemplateMemoryPool<Spark> pool(createManager, spark, 2, &effects.transform());
  std::vector<Spark*> spawned;
  // Two copies exist from the start, so the last three of these five calls have to create new
  // ones.
  for (int i = 0; i < 5; ++i) spawned.push_back(&pool.Spawn());
  EXPECT_EQ(pool.NumTotal(), 5);  // grew past its initial size
  EXPECT_EQ(pool.NumActive(), 5);
  for (Spark* s : spawned) {
    EXPECT_TRUE(s->gameObject().ActiveSelf());
    EXPECT_EQ(s->spawned, 1);
    // One activation for each spawn, for the two prepared copies as well as for those made on
    // demand.
    EXPECT_EQ(s->enables, 1);
  }

  GameObject& elsewhere = GameObject::Create("Elsewhere");
  // Moved away first, as game code may do with an effect, to show that Despawn brings the copy
  // home.
  spawned[0]->transform().SetParent(&elsewhere.transform());
  pool.Despawn(*spawned[0]);
  EXPECT_FALSE(spawned[0]->gameObject().ActiveSelf());
  EXPECT_EQ(spawned[0]->despawned, 1);
  EXPECT_EQ(spawned[0]->transform().Parent(), &effects.transform());  // back under the pool's parent
  EXPECT_EQ(pool.NumActive(), 4);
  EXPECT_EQ(pool.NumInactive(), 1);

  Spark& reused = pool.Spawn();
  EXPECT_EQ(&reused, spawned[0]);  // the idle copy comes back before the pool grows
  // The hook runs on each spawn, so a reused copy counts 2.
  EXPECT_EQ(reused.spawned, 2);
  EXPECT_EQ(pool.NumTotal(), 5);
}

TEST_F(TemplatePoolTest, DespawnMisuseIsAnErrorAndLostCopiesAreReplaced) {
  TemplatePool pool(createManager, spark, 1, &effects.transform());
  GameObject& copy = pool.Spawn();
  pool.Despawn(copy);
  // The copy is idle by now, and accepting it again could list it twice and hand it to two users.
  EXPECT_THROW(pool.Despawn(copy), platform::InvalidOperationException);  // twice
  GameObject& stranger = GameObject::Create("Stranger");
  EXPECT_THROW(pool.Despawn(stranger), platform::InvalidOperationException);

  GameObject& taken = pool.Spawn();
  platform::scene::Destroy(taken);  // an effect destroyed by someone else
  // The pool held a single copy, and its destruction from outside takes the total from 1 to 0
  // without any call to the pool.
  EXPECT_EQ(pool.NumTotal(), 0);
  GameObject& fresh = pool.Spawn();
  EXPECT_NE(&fresh, &taken);
  EXPECT_EQ(pool.NumTotal(), 1);

  // The fresh copy is still spawned at this point, so Clear has to remove active copies as well as
  // idle ones.
  pool.Clear();
  EXPECT_EQ(pool.NumTotal(), 0);
  EXPECT_EQ(effects.transform().ChildCount(), 0u);
}

TEST_F(TemplatePoolTest, APoolWhoseParentIsGoneCannotGrow) {
  // With an initial size of 0 the constructor creates nothing and succeeds, so the lost parent is
  // noticed only when Spawn has to make the first copy.
  TemplatePool pool(createManager, spark, 0, &effects.transform());
  platform::scene::Destroy(effects);
  EXPECT_THROW(pool.Spawn(), platform::InvalidOperationException);
}

TEST_F(TemplatePoolTest, ATypedPoolRefusesATemplateWithoutItsComponent) {
  EXPECT_THROW(TemplateMemoryPool<ScoreView>(createManager, spark, 1, &effects.transform()),
               platform::InvalidOperationException);
  // The failed constructor asked for one copy, so a child left here would be one that was not
  // cleaned up.
  EXPECT_EQ(effects.transform().ChildCount(), 0u);
  // A negative initial size is refused as a bad argument, a different error from the missing
  // component above.
  EXPECT_THROW(TemplatePool(createManager, spark, -1), platform::ArgumentException);
}

}  // namespace
}  // namespace game::factory_test
