/*
 * Pins down when component hooks run and what happens when one of them misbehaves. Probes append
 * "name:Hook" entries to a shared journal, Frames steps the world, and Only filters the journal
 * down to the hooks a test cares about. Actions attached to a probe run inside the named hook,
 * which lets a test add, disable or throw in the middle of a pass. Awake and OnEnable come during
 * AddComponent, while Start waits for the next frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/app/log.h"
#include "tests/platform/scene/scene_fixture.h"

namespace platform::scene::testing {
namespace {

using ComponentLifecycleTest = SceneTest;

TEST_F(ComponentLifecycleTest, HooksRunAwakeEnableStartUpdateLateUpdateInOrder) {
  GameObject& object = GameObject::Create("A");
  AddProbe(object, "a");
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable"}));
  Frames(2);
  EXPECT_EQ(journal, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:Update",
                              "a:LateUpdate"}));
}

// Start runs as a separate pass over all waiting components, so b is already started when a gets
// its first Update and may be used from there.
TEST_F(ComponentLifecycleTest, EveryPendingStartOfAFrameRunsBeforeItsFirstUpdate) {
  AddProbe(GameObject::Create("A"), "a");
  AddProbe(GameObject::Create("B"), "b");
  journal.clear();
  Frames(1);
  EXPECT_EQ(Only({"Start", "Update"}), (Journal{"a:Start", "b:Start", "a:Update", "b:Update"}));
}

// The order follows when each component was added, not when its object was created: First is the
// older object, yet s1 runs before f1. Living in the persistent scene does not group the
// components of Second together either.
TEST_F(ComponentLifecycleTest, UpdatesFollowCreationOrderAcrossObjectsAndScenes) {
  GameObject& first = GameObject::Create("First");
  GameObject& second = GameObject::Create("Second");
  DontDestroyOnLoad(second);
  AddProbe(second, "s1");
  AddProbe(first, "f1");
  AddProbe(second, "s2");
  Frames(1);
  EXPECT_EQ(Only({"Update"}), (Journal{"s1:Update", "f1:Update", "s2:Update"}));
}

// B awakes at once, inside a's Update, but is left out of the running frame. On the next one its
// Start comes before a's Update, as the start pass precedes all updates.
TEST_F(ComponentLifecycleTest, AComponentAddedDuringUpdateStartsOnTheNextFrame) {
  GameObject& object = GameObject::Create("A");
  Probe& spawner = AddProbe(object, "a");
  spawner.actions["Update"] = [this](Probe& self) {
    self.actions.erase("Update");
    AddProbe(GameObject::Create("B"), "b");
  };
  Frames(1);
  EXPECT_EQ(Only({"Awake", "Start", "Update"}), (Journal{"a:Awake", "a:Start", "a:Update", "b:Awake"}));
  journal.clear();
  Frames(1);
  EXPECT_EQ(Only({"Start", "Update"}), (Journal{"b:Start", "a:Update", "b:Update"}));
}

// Awake does not depend on the active state and runs only once. Activation adds OnEnable and lets
// the pending Start through, without a second Awake.
TEST_F(ComponentLifecycleTest, AnInactiveObjectAwakesButWaitsForActivationToEnableAndStart) {
  GameObject& object = GameObject::Create("A");
  object.SetActive(false);
  Probe& probe = AddProbe(object, "a");
  Frames(2);
  EXPECT_EQ(journal, (Journal{"a:Awake"}));
  EXPECT_FALSE(probe.IsActiveAndEnabled());

  object.SetActive(true);
  Frames(1);
  EXPECT_EQ(Only({"Awake", "OnEnable", "Start", "Update"}),
            (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
}

TEST_F(ComponentLifecycleTest, DisablingStopsUpdatesAndEnablingResumesWithoutASecondStart) {
  Probe& probe = AddProbe(GameObject::Create("A"), "a");
  Frames(1);
  probe.SetEnabled(false);
  // Setting the same value again changes nothing, so the journal holds a single OnDisable.
  probe.SetEnabled(false);
  Frames(2);
  probe.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Only({"OnEnable", "OnDisable", "Start", "Update"}),
            (Journal{"a:OnEnable", "a:Start", "a:Update", "a:OnDisable", "a:OnEnable", "a:Update"}));
}

// A pending Start is kept through the frames spent disabled and is neither run nor lost; it fires
// on the first frame after enabling, ahead of that frame's Update.
TEST_F(ComponentLifecycleTest, AComponentDisabledBeforeItsFirstFrameStartsWhenFirstEnabled) {
  Probe& probe = AddProbe(GameObject::Create("A"), "a");
  probe.SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(Only({"Start"}).empty());
  probe.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(Only({"Start", "Update"}), (Journal{"a:Start", "a:Update"}));
}

// Switching off from inside OnEnable must still end in a balanced pair, with OnDisable recorded
// after OnEnable. The component then counts as disabled, so no Update follows.
TEST_F(ComponentLifecycleTest, AHookThatTurnsItselfOffGetsTheMatchingOppositeHook) {
  Probe& probe = AddProbe(GameObject::Create("A"), "a");
  probe.SetEnabled(false);
  probe.actions["OnEnable"] = [](Probe& self) { self.SetEnabled(false); };
  journal.clear();
  probe.SetEnabled(true);
  EXPECT_EQ(journal, (Journal{"a:OnEnable", "a:OnDisable"}));
  EXPECT_FALSE(probe.IsActiveAndEnabled());
  Frames(1);
  EXPECT_TRUE(Only({"Update"}).empty());
}

// While the constructor runs, the component is not yet attached to its object, so gameObject() has
// nothing to return. The error must mention Awake, the first hook in which the object can be used.
TEST_F(ComponentLifecycleTest, ReadingTheObjectFromAConstructorNamesTheMistake) {
  struct Eager : Component {
    Eager() { gameObject(); }
  };
  GameObject& object = GameObject::Create("A");
  try {
    object.AddComponent<Eager>();
    FAIL() << "expected InvalidOperationException";
  } catch (const InvalidOperationException& e) {
    EXPECT_NE(std::string(e.what()).find("Awake"), std::string::npos) << e.what();
  }
}

TEST_F(ComponentLifecycleTest, AThrowingUpdateIsLoggedAndTheOthersStillRun) {
  Probe& bad = AddProbe(GameObject::Create("Bad"), "bad");
  AddProbe(GameObject::Create("Good"), "good");
  bad.actions["Update"] = [](Probe&) { throw std::runtime_error("boom"); };
  LogCapture log;
  Frames(2);
  EXPECT_EQ(Only({"Update"}), (Journal{"bad:Update", "good:Update", "bad:Update", "good:Update"}));
  // One message per frame: the failing component stays enabled and is called again on the second
  // frame.
  EXPECT_EQ(log.Count("Update of platform::scene::testing::Probe on 'Bad' threw: boom"), 2u);
}

// Here the exception leaves the update pass midway instead of being logged. That skips the normal
// end of the pass, so the state which holds back flushing has to be restored during unwinding.
TEST_F(ComponentLifecycleTest, TheRethrowPolicyLetsAHookExceptionReachTheCaller) {
  world->SetHookErrorPolicy(HookErrorPolicy::Rethrow);
  Probe& bad = AddProbe(GameObject::Create("Bad"), "bad");
  bad.actions["Update"] = [](Probe&) { throw std::runtime_error("boom"); };
  EXPECT_THROW(Frames(1), std::runtime_error);
  // The interrupted pass must not leave flushing blocked.
  Destroy(bad.gameObject());
  world->FlushDestroyed();
  EXPECT_EQ(world->PendingFreeCount(), 0u);
}

// With the world gone there is no current one, and both calls must throw instead of reaching into
// a destroyed world.
TEST_F(ComponentLifecycleTest, CreatingAnObjectWithoutAWorldNamesTheMistake) {
  world.reset();
  EXPECT_THROW(GameObject::Create("Orphan"), InvalidOperationException);
  EXPECT_THROW(World::Current(), InvalidOperationException);
}

TEST_F(ComponentLifecycleTest, OnlyOneWorldMayExistAtATime) {
  EXPECT_THROW(World second(*engine), InvalidOperationException);
  // The failed constructor must neither replace nor clear the current world.
  EXPECT_EQ(&World::Current(), world.get());
}

}  // namespace
}  // namespace platform::scene::testing
