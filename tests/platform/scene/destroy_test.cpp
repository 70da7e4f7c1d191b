/*
 * Pins down the two stages of an object's end. Destroy runs the hooks and takes the object out of
 * queries at once, while its memory is freed later, when the frame ends. Probes on a small tree
 * log their hooks in the journal and count their own destructors in freed, which lets a test tell
 * the stages apart. Later tests destroy from inside hooks, tear down the whole world and look at
 * what Refs report while members are being destructed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/platform/scene/scene_fixture.h"

namespace platform::scene::testing {
namespace {

class DestroyTest : public SceneTest {
 protected:
  // Root -> (Left -> LeftLeaf), Right; one probe on each.
  void BuildTree() {
    root = &GameObject::Create("Root");
    left = &GameObject::Create("Left", &root->transform());
    leftLeaf = &GameObject::Create("LeftLeaf", &left->transform());
    right = &GameObject::Create("Right", &root->transform());
    for (GameObject* o : {root, left, leftLeaf, right}) AddProbe(*o, o->Name()).destructions = &freed;
    // Drops whatever was recorded while the tree was built, so that tests can compare the whole
    // journal.
    journal.clear();
  }

  GameObject* root = nullptr;
  GameObject* left = nullptr;
  GameObject* leftLeaf = nullptr;
  GameObject* right = nullptr;
  // Counts probes whose destructor has run, so it rises when memory is freed and not when
  // OnDestroy is called.
  int freed = 0;
};

TEST_F(DestroyTest, DestroyingAnObjectDisablesParentsFirstThenDestroysChildrenFirst) {
  BuildTree();
  Destroy(*root);
  // OnDisable walks down the tree in child order, and OnDestroy runs in exactly the reverse order.
  EXPECT_EQ(journal, (Journal{"Root:OnDisable", "Left:OnDisable", "LeftLeaf:OnDisable", "Right:OnDisable",
                              "Right:OnDestroy", "LeftLeaf:OnDestroy", "Left:OnDestroy", "Root:OnDestroy"}));
}

TEST_F(DestroyTest, RefsReadGoneAtOnceWhileMemoryLivesUntilTheEndOfTheFrame) {
  BuildTree();
  Ref<GameObject> watchObject(leftLeaf);
  Ref<Probe> watchProbe(leftLeaf->GetComponent<Probe>());
  // A plain pointer does not notice the destruction. It may be used until the frame ends, and not
  // after Frames below.
  Probe* raw = leftLeaf->GetComponent<Probe>();

  Destroy(*left);
  EXPECT_FALSE(watchObject);
  EXPECT_FALSE(watchProbe);
  EXPECT_TRUE(leftLeaf->IsDestroyed());
  EXPECT_FALSE(leftLeaf->ActiveInHierarchy());
  EXPECT_EQ(freed, 0);
  EXPECT_EQ(raw->gameObject().Name(), "LeftLeaf");  // still readable memory
  // Left and LeftLeaf. Objects are counted here, not their components.
  EXPECT_EQ(world->PendingFreeCount(), 2u);

  Frames(1);
  EXPECT_EQ(freed, 2);
  EXPECT_EQ(world->PendingFreeCount(), 0u);
  EXPECT_EQ(world->ObjectCount(), 2u);
}

TEST_F(DestroyTest, RefsOfTheDyingSubtreeStillReadAliveInsideOnDestroy) {
  BuildTree();
  Ref<GameObject> parentRef(root);
  bool parentAliveInChildHook = false;
  leftLeaf->GetComponent<Probe>()->actions["OnDestroy"] = [&](Probe& self) {
    // The leaf's hook runs first, with Destroy on the root already under way. The root's Ref and
    // the link to the parent must both still hold at that point.
    parentAliveInChildHook = parentRef.IsAlive() && self.transform().Parent() == &left->transform();
  };
  Destroy(*root);
  EXPECT_TRUE(parentAliveInChildHook);
}

TEST_F(DestroyTest, ADestroyedObjectLeavesEveryQueryAtOnce) {
  BuildTree();
  Destroy(*left);
  EXPECT_EQ(root->transform().ChildCount(), 1u);
  // Right moves up from index 1 to 0 as soon as Left is gone.
  EXPECT_EQ(root->transform().Child(0), &right->transform());
  EXPECT_EQ(root->transform().Find("Left"), nullptr);
  // The probes of Root itself and of Right.
  EXPECT_EQ(root->GetComponentsInChildren<Probe>(true).size(), 2u);
  Destroy(*root);
  EXPECT_TRUE(world->ActiveScene().RootObjects().empty());
  // No frame has run, so the destroyed objects still await freeing, but the count already leaves
  // them out.
  EXPECT_EQ(world->ObjectCount(), 0u);
}

TEST_F(DestroyTest, DestroyingTwiceIsANoOp) {
  BuildTree();
  Probe* probe = right->GetComponent<Probe>();
  Destroy(*right);
  Destroy(*right);
  // The component went with its object. The pointer can still be passed because no frame has run
  // since.
  Destroy(*probe);
  EXPECT_EQ(journal, (Journal{"Right:OnDisable", "Right:OnDestroy"}));
  Frames(1);
  EXPECT_EQ(freed, 1);
}

TEST_F(DestroyTest, AComponentMayDestroyItsOwnObjectFromUpdateAndKeepUsingThis) {
  BuildTree();
  std::string nameAfterDestroy;
  root->GetComponent<Probe>()->actions["Update"] = [&](Probe& self) {
    Destroy(self.gameObject());
    // Reads through the component after its object was destroyed, which works because the memory
    // stays until the end of the frame.
    nameAfterDestroy = self.gameObject().Name();
  };
  Frames(1);
  EXPECT_EQ(nameAfterDestroy, "Root");
  // The children were destroyed with it before their turn, so they never updated.
  EXPECT_EQ(Only({"Update"}), (Journal{"Root:Update"}));
  EXPECT_EQ(freed, 4);
}

TEST_F(DestroyTest, DestroyingALaterObjectDuringUpdateSkipsItsUpdate) {
  BuildTree();
  // Right is last in the update order, so it is destroyed before its turn comes.
  root->GetComponent<Probe>()->actions["Update"] = [&](Probe&) { Destroy(*right); };
  Frames(1);
  EXPECT_EQ(Only({"Update"}), (Journal{"Root:Update", "Left:Update", "LeftLeaf:Update"}));
}

TEST_F(DestroyTest, DestroyingFromOnDestroyAndOnDisableIsSafe) {
  BuildTree();
  // The leaf destroys itself while Destroy on its parent is still in the disabling stage.
  leftLeaf->GetComponent<Probe>()->actions["OnDisable"] = [&](Probe& self) { Destroy(self.gameObject()); };
  // Goes upwards too: Left, halfway through its own destruction, destroys its parent. That takes
  // Right along before Root, so the second call finds nothing to do, and each object's OnDestroy
  // is logged once.
  left->GetComponent<Probe>()->actions["OnDestroy"] = [&](Probe&) {
    Destroy(*root);
    Destroy(*right);
  };
  Destroy(*left);
  EXPECT_EQ(Only({"OnDestroy"}), (Journal{"LeftLeaf:OnDestroy", "Left:OnDestroy", "Right:OnDestroy", "Root:OnDestroy"}));
  Frames(1);
  EXPECT_EQ(freed, 4);
  EXPECT_EQ(world->ObjectCount(), 0u);
}

TEST_F(DestroyTest, AFlushAskedForFromInsideAHookWaitsForThePassToEnd) {
  BuildTree();
  // Starts as true, so the test also fails if the action never runs.
  bool memoryFreedDuringPass = true;
  root->GetComponent<Probe>()->actions["Update"] = [&](Probe&) {
    Destroy(*right);
    // Freeing at this point would pull memory from under the update pass, so the request is held
    // back and freed stays 0 until the pass is over.
    world->FlushDestroyed();
    memoryFreedDuringPass = freed > 0;
  };
  Frames(1);
  EXPECT_FALSE(memoryFreedDuringPass);
  EXPECT_EQ(freed, 1);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObjectAndSiblingsInPlace) {
  GameObject& object = GameObject::Create("A");
  Probe& first = AddProbe(object, "first");
  Probe& second = AddProbe(object, "second");
  first.destructions = &freed;
  // Lets both probes go through a frame first, so that the journal then holds nothing but the
  // effects of Destroy.
  Frames(1);
  journal.clear();
  Destroy(first);
  EXPECT_EQ(journal, (Journal{"first:OnDisable", "first:OnDestroy"}));
  EXPECT_EQ(object.GetComponent<Probe>(), &second);
  Frames(1);
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(object.GetComponents<Probe>().size(), 1u);
  EXPECT_EQ(Only({"Update"}), (Journal{"second:Update"}));
}

TEST_F(DestroyTest, TheTransformCannotBeDestroyedAlone) {
  GameObject& object = GameObject::Create("A");
  EXPECT_THROW(Destroy(object.transform()), InvalidOperationException);
}

TEST_F(DestroyTest, ADestroyedObjectRefusesNewComponentsChildrenAndParents) {
  BuildTree();
  // No frame runs after this, so left can still be called on below. It is refused in every role
  // tried: as owner of a component, as parent of a new or an existing object, and as a child.
  Destroy(*left);
  EXPECT_THROW(left->AddComponent<Probe>(journal, "late"), InvalidOperationException);
  EXPECT_THROW(GameObject::Create("Late", &left->transform()), InvalidOperationException);
  EXPECT_THROW(right->transform().SetParent(&left->transform()), InvalidOperationException);
  EXPECT_THROW(left->transform().SetParent(&right->transform()), InvalidOperationException);
}

TEST_F(DestroyTest, DestroyingTheWorldRunsOnDestroyAndFreesEverything) {
  BuildTree();
  GameObject& kept = GameObject::Create("Kept");
  DontDestroyOnLoad(kept);
  AddProbe(kept, "Kept").destructions = &freed;
  // A hook that makes a new object while the world shuts down must not leak it.
  root->GetComponent<Probe>()->actions["OnDestroy"] = [&](Probe&) {
    AddProbe(GameObject::Create("Straggler"), "Straggler").destructions = &freed;
  };
  journal.clear();
  // The journal and the counter belong to the fixture, not the world, so they can be read
  // afterwards. The six are the four of the tree, Kept and Straggler.
  world.reset();
  EXPECT_EQ(freed, 6);
  EXPECT_EQ(Only({"OnDestroy"}).size(), 6u);
}

// A component whose member reports, from its own destructor, what still reads alive: the case of a
// member that cancels a wait or kills a tween and so wakes callbacks holding Refs.
class Mourner : public Component {
 public:
  struct LastWords {
    std::function<void()> say;
    ~LastWords() {
      // Calling an empty std::function throws, and an exception leaving a destructor ends the
      // program, so a member without a callback must stay silent.
      if (say) say();
    }
  };
  LastWords member;
};

TEST_F(DestroyTest, MembersOfAFreedComponentFindItsObjectItselfAndItsSiblingsGone) {
  const struct {
    const char* path;
    std::function<void(GameObject&)> free;
  } cases[] = {
      {"Destroy, then the end of the frame", [this](GameObject& o) { Destroy(o); Frames(); }},
      {"the world's teardown", [this](GameObject&) { world.reset(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The teardown case leaves no world behind, so a case that follows it needs a new one.
    if (!world) world = std::make_unique<World>(*engine);
    GameObject& object = GameObject::Create("Mourned");
    Probe& sibling = AddProbe(object, "Sibling");
    Mourner& mourner = object.AddComponent<Mourner>();
    std::vector<bool> alive;
    // The Refs are copied into the callback, which runs while the component is being freed. If it
    // never ran, alive would stay empty and the comparison with three values would fail.
    mourner.member.say = [self = Ref<Mourner>(&mourner), owner = Ref<GameObject>(&object),
                          sibling = Ref<Probe>(&sibling), &alive] {
      alive = {self.IsAlive(), owner.IsAlive(), sibling.IsAlive()};
    };
    c.free(object);
    EXPECT_EQ(alive, (std::vector<bool>{false, false, false}));
  }
}

TEST_F(DestroyTest, AnObjectTheWorldFreesWithoutItsHooksStillReadsGoneWhileItsMembersDie) {
  // A hook that remakes its object whenever it is destroyed outlasts the world's shutdown rounds;
  // the last copy is freed without Destroy and must read gone like the others.
  std::vector<bool> aliveAsMembersDied;
  // Held in a named std::function so that the OnDestroy action can call it again. It is captured
  // by reference and has to outlive the world.
  std::function<void()> spawn = [&] {
    GameObject& object = GameObject::Create("Phoenix");
    Mourner& mourner = object.AddComponent<Mourner>();
    mourner.member.say = [self = Ref<Mourner>(&mourner), owner = Ref<GameObject>(&object), &aliveAsMembersDied] {
      aliveAsMembersDied.push_back(self.IsAlive() || owner.IsAlive());
    };
    AddProbe(object, "Phoenix").actions["OnDestroy"] = [&](Probe&) { spawn(); };
  };
  spawn();
  // Done here and not left to the fixture, because the callbacks use this test's local variables.
  world.reset();
  // More than one entry proves that the hook did remake the object during shutdown.
  ASSERT_GT(aliveAsMembersDied.size(), 1u);
  EXPECT_EQ(aliveAsMembersDied, std::vector<bool>(aliveAsMembersDied.size(), false));
}

}  // namespace
}  // namespace platform::scene::testing
