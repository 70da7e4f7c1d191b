/*
 * Tests the transform tree: active state, reparenting, path lookup, matrices, sibling order,
 * component queries and scene membership. Local values are combined up the parent chain into world
 * values, and most expected numbers can be worked out by hand from the setup lines. Hook order is
 * read from the probes' journal, which tests clear after the setup. A change to a parent is
 * expected to show in its descendants at once, without a frame in between.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/scene/scene_fixture.h"

namespace platform::scene::testing {
namespace {

using HierarchyTest = SceneTest;

// Compares each axis within 1e-4, as rotations leave small rounding errors that an exact
// comparison would reject.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(HierarchyTest, SetActivePropagatesToDescendantsButKeepsTheirOwnFlag) {
  GameObject& root = GameObject::Create("Root");
  GameObject& child = GameObject::Create("Child", &root.transform());
  GameObject& hidden = GameObject::Create("Hidden", &child.transform());
  hidden.SetActive(false);
  AddProbe(root, "root");
  AddProbe(child, "child");
  AddProbe(hidden, "hidden");
  journal.clear();

  // Hidden was already inactive through its own flag, so it gets no OnDisable here. Child loses
  // only its inherited state and keeps its own flag.
  root.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_EQ(journal, (Journal{"root:OnDisable", "child:OnDisable"}));

  journal.clear();
  // Child comes back because its own flag was never cleared, while Hidden stays off until it is
  // activated itself.
  root.SetActive(true);
  EXPECT_TRUE(child.ActiveInHierarchy());
  EXPECT_FALSE(hidden.ActiveInHierarchy());
  EXPECT_EQ(journal, (Journal{"root:OnEnable", "child:OnEnable"}));

  journal.clear();
  hidden.SetActive(true);
  EXPECT_EQ(journal, (Journal{"hidden:OnEnable"}));
}

// Toy keeps Box as its direct parent but is told about the change too, since its chain of
// ancestors is different. The whole subtree hears of the new parent before the first OnDisable, so
// those hooks already see the final tree.
TEST_F(HierarchyTest, ReparentingUnderAnInactiveParentDisablesAndTellsTheSubtree) {
  GameObject& shelf = GameObject::Create("Shelf");
  shelf.SetActive(false);
  GameObject& box = GameObject::Create("Box");
  GameObject& toy = GameObject::Create("Toy", &box.transform());
  AddProbe(box, "box");
  AddProbe(toy, "toy");
  journal.clear();

  box.transform().SetParent(&shelf.transform());
  EXPECT_EQ(journal, (Journal{"box:OnTransformParentChanged", "toy:OnTransformParentChanged", "box:OnDisable",
                              "toy:OnDisable"}));
  // Box has left the list of scene roots; only Shelf is still there.
  EXPECT_TRUE(world->ActiveScene().RootObjects() == std::vector<GameObject*>{&shelf});
}

TEST_F(HierarchyTest, FindFollowsARelativePathOfChildNames) {
  GameObject& root = GameObject::Create("Root");
  GameObject& window = GameObject::Create("Window", &root.transform());
  GameObject& title = GameObject::Create("Title", &window.transform());
  GameObject& hiddenTitle = GameObject::Create("Title", &root.transform());
  hiddenTitle.SetActive(false);
  // A second Window, later among the siblings and without a Title, makes the name ambiguous, so
  // the table can show that the earlier one is taken.
  GameObject& again = GameObject::Create("Window", &root.transform());
  (void)again;

  // The empty path means the starting transform itself. Inside a longer path an empty segment
  // matches no child, so doubled, leading and trailing slashes all give null.
  const struct {
    const char* path;
    Transform* expected;
  } cases[] = {
      {"Window", &window.transform()},     // the first match wins
      {"Window/Title", &title.transform()},
      {"Title", &hiddenTitle.transform()},  // inactive children count
      {"", &root.transform()},
      {"Missing", nullptr},
      {"Window/Missing", nullptr},
      {"Window//Title", nullptr},
      {"Window/", nullptr},
      {"/Window", nullptr},
      {"Root/Window", nullptr},  // relative, never from the scene root
  };
  for (const auto& c : cases) {
    EXPECT_EQ(root.transform().Find(c.path), c.expected) << "path \"" << c.path << "\"";
  }
}

// A child's local point is scaled, rotated and moved by the child first, then by its parent. The
// negative x scale mirrors everything below the parent.
TEST_F(HierarchyTest, WorldMatrixComposesAMirroredRotatedParent) {
  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetLocalPosition({10, 5, 1});
  parent.transform().SetLocalScale({-2, 1, 1});
  GameObject& child = GameObject::Create("Child", &parent.transform());
  child.transform().SetLocalPosition({1, 2, 0.5f});
  child.transform().SetLocalRotationZ(90);

  // The mirrored parent flips x: the child's local (1, 2) lands at (10 - 2, 5 + 2).
  ExpectNear(child.transform().Position(), {8, 7, 1.5f});
  // Turned by 90 degrees, (1, 0) becomes (0, 1); adding the child's position gives (1, 3). The
  // parent scales that to (-2, 3) and moves it to (8, 8), one unit above the child's origin.
  const Vector2 tip = child.transform().TransformPoint({1, 0});  // the child's x axis now points up
  EXPECT_NEAR(tip.x, 8.0f, 1e-4f);
  EXPECT_NEAR(tip.y, 8.0f, 1e-4f);
  // One negative scale factor, here -2 * 1, makes the determinant negative; a rotation does not
  // alter its sign.
  EXPECT_LT(child.transform().WorldMatrix().Determinant(), 0.0f);

  // A change above invalidates the cached matrix below.
  parent.transform().SetLocalRotationZ(180);
  // The parent scales before it rotates: (1, 2) becomes (-2, 2), the half turn makes it (2, -2),
  // and adding (10, 5) gives (12, 3).
  ExpectNear(child.transform().Position(), {12, 3, 1.5f});
  const Vector2 back = child.transform().InverseTransformPoint(child.transform().TransformPoint({3, -4}));
  EXPECT_NEAR(back.x, 3.0f, 1e-4f);
  EXPECT_NEAR(back.y, -4.0f, 1e-4f);
}

// SetPosition has to undo the parent's transform to find the local value: (110 - 100) / 0.5 = 20,
// 20 / 0.5 = 40, and in depth 3 - 2 = 1.
TEST_F(HierarchyTest, SetPositionPlacesTheObjectInWorldSpaceUnderAScaledParent) {
  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetLocalPosition({100, 0, 2});
  parent.transform().SetLocalScale({0.5f, 0.5f, 1});
  GameObject& child = GameObject::Create("Child", &parent.transform());
  child.transform().SetPosition({110, 20, 3});
  ExpectNear(child.transform().Position(), {110, 20, 3});
  ExpectNear(child.transform().LocalPosition(), {20, 40, 1});
}

// B mirrors, turns and scales its axes unequally. Keeping Item's placement exactly under it would
// need a shear, which one rotation and a scale cannot express, so just the origin and the end of
// the x axis are compared.
TEST_F(HierarchyTest, WorldPositionStaysKeepsTheWorldPlacementAcrossAReparent) {
  GameObject& a = GameObject::Create("A");
  a.transform().SetLocalPosition({3, 4, 1});
  a.transform().SetLocalRotationZ(30);
  GameObject& b = GameObject::Create("B");
  b.transform().SetLocalPosition({-5, 2, 0});
  b.transform().SetLocalRotationZ(-45);
  b.transform().SetLocalScale({-1, 2, 1});
  GameObject& item = GameObject::Create("Item", &a.transform());
  item.transform().SetLocalPosition({1, 1, 0.25f});
  const Vector3 before = item.transform().Position();
  const Vector2 axisBefore = item.transform().TransformPoint({1, 0});

  item.transform().SetParent(&b.transform(), true);
  ExpectNear(item.transform().Position(), before);
  const Vector2 axisAfter = item.transform().TransformPoint({1, 0});
  EXPECT_NEAR(axisAfter.x, axisBefore.x, 1e-4f);
  EXPECT_NEAR(axisAfter.y, axisBefore.y, 1e-4f);

  // With false the local values are kept as they are, so Item may jump in the world; without a
  // parent its world and local positions are the same.
  item.transform().SetParent(nullptr, false);
  ExpectNear(item.transform().Position(), item.transform().LocalPosition());
}

// A transform may be placed neither under its own descendant nor under itself, as walks up the
// parent chain would never end. The refused calls leave the tree as it was.
TEST_F(HierarchyTest, SetParentRefusesCycles) {
  GameObject& root = GameObject::Create("Root");
  GameObject& child = GameObject::Create("Child", &root.transform());
  EXPECT_THROW(root.transform().SetParent(&child.transform()), InvalidOperationException);
  EXPECT_THROW(root.transform().SetParent(&root.transform()), InvalidOperationException);
  EXPECT_EQ(child.transform().Parent(), &root.transform());
}

TEST_F(HierarchyTest, SiblingIndicesOrderChildrenAndSceneRoots) {
  GameObject& root = GameObject::Create("Root");
  GameObject& a = GameObject::Create("A", &root.transform());
  GameObject& b = GameObject::Create("B", &root.transform());
  GameObject& c = GameObject::Create("C", &root.transform());
  // From A, B, C this gives C, A, B, and moving A last then gives C, B, A.
  c.transform().SetAsFirstSibling();
  a.transform().SetAsLastSibling();
  EXPECT_EQ(root.transform().Child(0), &c.transform());
  EXPECT_EQ(root.transform().Child(1), &b.transform());
  EXPECT_EQ(root.transform().Child(2), &a.transform());
  EXPECT_EQ(a.transform().SiblingIndex(), 2);
  // An index past the end is clamped to the last place, 2, unlike Child, which throws when out of
  // range.
  b.transform().SetSiblingIndex(99);
  EXPECT_EQ(b.transform().SiblingIndex(), 2);
  EXPECT_THROW(root.transform().Child(3), std::out_of_range);

  GameObject& second = GameObject::Create("Second");
  // Scene roots are ordered like children, so Second is placed after Root and can be moved in
  // front of it.
  EXPECT_EQ(second.transform().SiblingIndex(), 1);
  second.transform().SetSiblingIndex(0);
  EXPECT_EQ(world->ActiveScene().RootObjects(), (std::vector<GameObject*>{&second, &root}));
}

// The probes are added in the order a1, b, a, so the expected a, a1, b can come only from walking
// the tree. Deactivating A also hides A1, which leaves b as the sole match by default.
TEST_F(HierarchyTest, ComponentQueriesWalkChildrenDepthFirstAndSkipInactiveUnlessAsked) {
  GameObject& root = GameObject::Create("Root");
  GameObject& a = GameObject::Create("A", &root.transform());
  GameObject& a1 = GameObject::Create("A1", &a.transform());
  GameObject& b = GameObject::Create("B", &root.transform());
  Probe& pa1 = AddProbe(a1, "a1");
  Probe& pb = AddProbe(b, "b");
  Probe& pa = AddProbe(a, "a");
  a.SetActive(false);

  EXPECT_EQ(root.GetComponentInChildren<Probe>(), &pb);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &pa);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{&pa, &pa1, &pb}));
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(), (std::vector<Probe*>{&pb}));
  // The search begins at A itself, but A is inactive, so even its own probe is passed over.
  EXPECT_EQ(a.GetComponentInChildren<Probe>(), nullptr);
  // Upward searches also begin at the object itself, and here A1 is found although its parent is
  // inactive.
  EXPECT_EQ(a1.GetComponentInParent<Probe>(), &pa1);
  EXPECT_EQ(b.GetComponentInParent<Transform>(), &b.transform());
  EXPECT_EQ(root.GetComponentInParent<Probe>(), nullptr);
}

// Child is created under Kept and so lands in the persistent scene, not in the active one.
TEST_F(HierarchyTest, CreationIndicesIncreaseAndChildrenJoinTheirParentsScene) {
  GameObject& kept = GameObject::Create("Kept");
  DontDestroyOnLoad(kept);
  GameObject& child = GameObject::Create("Child", &kept.transform());
  GameObject& other = GameObject::Create("Other");
  EXPECT_LT(kept.CreationIndex(), child.CreationIndex());
  EXPECT_LT(child.CreationIndex(), other.CreationIndex());
  EXPECT_EQ(&child.GetScene(), &world->PersistentScene());
  EXPECT_EQ(&other.GetScene(), &world->ActiveScene());

  // Reparenting moves Other into its new parent's scene. It was the last root of the active scene,
  // which is now empty.
  other.transform().SetParent(&kept.transform());
  EXPECT_EQ(&other.GetScene(), &world->PersistentScene());
  EXPECT_TRUE(world->ActiveScene().RootObjects().empty());
}

}  // namespace
}  // namespace platform::scene::testing
