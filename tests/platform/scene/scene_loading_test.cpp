/*
 * Drives a World through immediate and frame-by-frame scene loads and checks what runs, in which
 * order, and what survives. The fixture registers two scenes whose populate callbacks write to the
 * same journal as the probes, so one list shows how callbacks, hooks and events interleave. A
 * synchronous load is complete when the call returns, while an asynchronous one advances only as
 * the engine runs frames: kPrepareFrames of preparation, then one that activates. Tests that
 * compare the journal clear it first, so lines from their setup don't count.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/app/log.h"
#include "tests/platform/scene/scene_fixture.h"

namespace platform::scene::testing {
namespace {

class SceneLoadingTest : public SceneTest {
 protected:
  SceneLoadingTest() {
    // The callback gives GameObject::Create no scene, so the root lands in the right place only
    // because the new scene is already the active one when populate runs.
    world->RegisterScene(0, "Menu", [this](Scene& s) {
      journal.push_back("populate:" + s.Name());
      AddProbe(GameObject::Create("MenuRoot"), "menu");
    });
    world->RegisterScene(1, "Level", [this](Scene& s) {
      journal.push_back("populate:" + s.Name());
      AddProbe(GameObject::Create("LevelRoot"), "level");
    });
  }
};

TEST_F(SceneLoadingTest, ASynchronousLoadPopulatesTheNewActiveScene) {
  EXPECT_EQ(world->ActiveScene().Name(), "Untitled");
  ASSERT_TRUE(world->LoadScene(0));
  Scene& menu = world->ActiveScene();
  EXPECT_EQ(menu.Name(), "Menu");
  EXPECT_EQ(menu.BuildIndex(), 0);
  EXPECT_TRUE(menu.IsLoaded());
  // An ASSERT, because the next line indexes the list and must not run when it is empty.
  ASSERT_EQ(menu.RootObjects().size(), 1u);
  EXPECT_EQ(menu.RootObjects()[0]->Name(), "MenuRoot");
}

TEST_F(SceneLoadingTest, ASceneSwitchKeepsPersistentObjectsAndDestroysTheOthers) {
  world->LoadScene(0);
  GameObject& service = GameObject::Create("Service");
  // Has to happen before the next load, which destroys whatever still belongs to the scene being
  // left.
  DontDestroyOnLoad(service);
  Probe& serviceProbe = AddProbe(service, "service");
  // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
  // plain pointer would dangle.
  Ref<GameObject> menuRoot(world->ActiveScene().RootObjects()[0]);
  Frames(1);
  journal.clear();

  world->LoadScene(1);
  EXPECT_FALSE(menuRoot);
  EXPECT_TRUE(Ref<Probe>(&serviceProbe));
  EXPECT_EQ(Only({"OnDestroy"}), (Journal{"menu:OnDestroy"}));
  EXPECT_EQ(&service.GetScene(), &world->PersistentScene());
  EXPECT_EQ(world->PersistentScene().RootObjects(), (std::vector<GameObject*>{&service}));
  // The two are Service and LevelRoot. MenuRoot has left the count as soon as the load returns,
  // with no frame run in between.
  EXPECT_EQ(world->ObjectCount(), 2u);
  Frames(1);
  EXPECT_EQ(Only({"Update"}), (Journal{"service:Update", "level:Update"}));
}

TEST_F(SceneLoadingTest, ActivationDestroysTheOldSceneThenPopulatesThenRaisesItsEvents) {
  world->LoadScene(0);
  Scene* oldScene = &world->ActiveScene();
  auto changed = world->OnActiveSceneChanged.Subscribe([&](Scene& from, Scene& to) {
    // The suffix would show up in the journal if the old scene still counted as loaded. The
    // expected line has none, so listeners get a scene that is unloaded but whose name can still
    // be read.
    journal.push_back("changed:" + from.Name() + "->" + to.Name() + (from.IsLoaded() ? " (old loaded)" : ""));
    EXPECT_EQ(&from, oldScene);
  });
  auto loaded = world->OnSceneLoaded.Subscribe([&](Scene& s) { journal.push_back("loaded:" + s.Name()); });
  journal.clear();

  auto operation = world->LoadSceneAsync(1);
  ASSERT_NE(operation, nullptr);
  auto completed = operation->OnCompleted.Subscribe([&] { journal.push_back("completed"); });
  Frames(World::kPrepareFrames);
  // The old scene keeps updating during preparation and fills the journal, so this second clear
  // leaves just the activation frame to compare.
  journal.clear();
  Frames(1);
  // The load activates before the frame's updates, so the old scene's objects miss them.
  EXPECT_EQ(journal, (Journal{"menu:OnDisable", "menu:OnDestroy", "populate:Level", "level:Awake", "level:OnEnable",
                              "changed:Menu->Level", "completed", "loaded:Level", "level:Start", "level:Update",
                              "level:LateUpdate"}));
}

TEST_F(SceneLoadingTest, ProgressStopsAtNineTenthsUntilActivationIsAllowed) {
  auto operation = world->LoadSceneAsync(1);
  ASSERT_NE(operation, nullptr);
  operation->SetAllowSceneActivation(false);
  int completions = 0;
  auto c = operation->OnCompleted.Subscribe([&] { ++completions; });

  EXPECT_FLOAT_EQ(operation->Progress(), 0.0f);
  float last = 0.0f;
  for (int i = 0; i < World::kPrepareFrames; ++i) {
    Frames(1);
    EXPECT_GT(operation->Progress(), last) << "frame " << i;
    last = operation->Progress();
  }
  EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
  // Waiting far longer than the preparation needs shows that the load is parked at 0.9 and not
  // merely slow.
  Frames(20);
  EXPECT_FLOAT_EQ(operation->Progress(), 0.9f);
  EXPECT_FALSE(operation->IsDone());
  EXPECT_EQ(world->ActiveScene().Name(), "Untitled");

  operation->SetAllowSceneActivation(true);
  // Preparation is already over, so a single frame is enough to activate.
  Frames(1);
  EXPECT_TRUE(operation->IsDone());
  EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
  EXPECT_EQ(world->ActiveScene().Name(), "Level");
  // Extra frames after the end would expose a completion event raised more than once.
  Frames(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(SceneLoadingTest, LoadsRunOneAfterAnotherInTheOrderAsked) {
  auto first = world->LoadSceneAsync(0);
  auto second = world->LoadSceneAsync(1);
  first.reset();  // the world keeps a running load alive
  std::vector<std::string> loaded;
  auto c = world->OnSceneLoaded.Subscribe([&](Scene& s) { loaded.push_back(s.Name()); });
  // One load takes kPrepareFrames + 1 frames. The second makes no progress in that time, so its
  // preparation starts only after the first has activated, and it needs the same number of frames
  // again.
  Frames(World::kPrepareFrames + 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu"}));
  EXPECT_FLOAT_EQ(second->Progress(), 0.0f);
  Frames(World::kPrepareFrames + 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Menu", "Level"}));
  EXPECT_TRUE(second->IsDone());
}

TEST_F(SceneLoadingTest, AnUnknownBuildIndexIsLoggedAndChangesNothing) {
  LogCapture log;
  // Only 0 and 1 are registered. The asynchronous call reports failure with a null operation, the
  // synchronous one with false, and both log under their own name.
  EXPECT_EQ(world->LoadSceneAsync(7), nullptr);
  EXPECT_FALSE(world->LoadScene(7));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[World] LoadSceneAsync(7): no scene is registered"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "[World] LoadScene(7): no scene is registered"));
  EXPECT_EQ(world->ActiveScene().Name(), "Untitled");
}

TEST_F(SceneLoadingTest, RegisteringABuildIndexTwiceNamesTheClash) {
  try {
    // Index 1 already belongs to Level. A try block is used instead of EXPECT_THROW because the
    // message is checked too: it must name the scene that holds the index.
    world->RegisterScene(1, "Other", nullptr);
    FAIL() << "expected InvalidOperationException";
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("'Level'"), std::string::npos) << e.what();
  }
}

TEST_F(SceneLoadingTest, AThrowingPopulateIsRethrownSynchronouslyAndLoggedAsynchronously) {
  world->RegisterScene(2, "Broken", [](Scene&) { throw std::runtime_error("bad level file"); });
  EXPECT_THROW(world->LoadScene(2), std::runtime_error);
  // The scene becomes active before populate runs, so a throw leaves Broken active and does not
  // bring Untitled back.
  EXPECT_EQ(world->ActiveScene().Name(), "Broken");

  LogCapture log;
  auto operation = world->LoadSceneAsync(2);
  // Nobody is there to catch an exception inside a frame, so it ends up in the log and the
  // operation still finishes.
  Frames(World::kPrepareFrames + 1);
  EXPECT_TRUE(operation->IsDone());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Populating scene 'Broken' (2) failed: bad level file"));
}

TEST_F(SceneLoadingTest, OnlyRootObjectsCanBeKeptAcrossLoads) {
  GameObject& root = GameObject::Create("Root");
  GameObject& child = GameObject::Create("Child", &root.transform());
  EXPECT_THROW(DontDestroyOnLoad(child), InvalidOperationException);
  DontDestroyOnLoad(root);
  // Moving a root takes its whole subtree along, which is why the child changes scene although it
  // was refused on its own.
  EXPECT_EQ(&child.GetScene(), &world->PersistentScene());
  EXPECT_TRUE(world->ActiveScene().RootObjects().empty());
}

TEST_F(SceneLoadingTest, AHookOfTheOldSceneThatMakesARootPutsItInTheNewScene) {
  world->LoadScene(0);
  // OnDestroy runs during the switch, when the new scene is already active but not yet populated.
  // Leftover therefore goes into Level and stands before LevelRoot.
  world->ActiveScene().RootObjects()[0]->GetComponent<Probe>()->actions["OnDestroy"] = [](Probe&) {
    GameObject::Create("Leftover");
  };
  world->LoadScene(1);
  std::vector<std::string> names;
  for (GameObject* root : world->ActiveScene().RootObjects()) names.push_back(root->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Leftover", "LevelRoot"}));
  Frames(1);  // the old scene is freed with its objects
  EXPECT_EQ(world->PendingFreeCount(), 0u);
}

}  // namespace
}  // namespace platform::scene::testing
