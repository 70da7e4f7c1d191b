/*
 * Checks the scene-wide point queries: which colliders they find, in what order, and when a
 * collider drops out. Colliders are ordered by creation, and queries answer with the newest first,
 * so OverlapPoint returns the first entry of OverlapPointAll or null. Enabled state, active state
 * of the object and its ancestors, and destruction all take effect on the next query without a
 * frame. Destroyed colliders leave the full list only once a frame has freed them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/ref.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/polygon_collider_2d.h"
#include "tests/platform/physics/physics_fixture.h"

namespace platform::physics::testing {
namespace {

// Three shapes stacked over the origin, made in the order bottom, middle, top, and one far away.
class Physics2DTest : public PhysicsTest {
 protected:
  // The order of these lines decides the expected stacking; the names matter to nobody but the
  // reader. The far one catches a query that ignores the point.
  Physics2DTest() {
    bottom = &Square("Bottom");
    middle = &Node("Middle").AddComponent<CircleCollider2D>();
    top = &Square("Top");
    far = &Node("Far", nullptr, {50, 50, 0}).AddComponent<CircleCollider2D>();
  }

  // Reaches 1 from its node on each axis, so its corners stick out beyond the circle of radius
  // 0.5.
  PolygonCollider2D& Square(const char* name) {
    auto& shape = Node(name).AddComponent<PolygonCollider2D>();
    shape.SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    return shape;
  }

  static std::vector<Collider2D*> HitsAtOrigin() { return Physics2D::OverlapPointAll({0.0f, 0.0f}); }

  Collider2D* bottom = nullptr;
  Collider2D* middle = nullptr;
  Collider2D* top = nullptr;
  Collider2D* far = nullptr;
};

TEST_F(Physics2DTest, QueriesReturnTheCollidersContainingThePointNewestFirst) {
  EXPECT_EQ(HitsAtOrigin(), (std::vector<Collider2D*>{top, middle, bottom}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), top);
  // Outside the circle (radius 0.5) but inside both squares.
  EXPECT_EQ(Physics2D::OverlapPointAll({0.9f, 0.9f}), (std::vector<Collider2D*>{top, bottom}));
  EXPECT_EQ(Physics2D::OverlapPoint({50.0f, 50.0f}), far);
  EXPECT_EQ(Physics2D::OverlapPoint({20.0f, 0.0f}), nullptr);
  EXPECT_TRUE(Physics2D::OverlapPointAll({20.0f, 0.0f}).empty());
}

TEST_F(Physics2DTest, DisabledCollidersAndInactiveObjectsAreSkippedAndKeepTheirPlaceWhenBack) {
  top->SetEnabled(false);
  EXPECT_EQ(HitsAtOrigin(), (std::vector<Collider2D*>{middle, bottom}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), middle);

  // Here the whole object is switched off, not just the component as above; both must hide the
  // collider.
  middle->gameObject().SetActive(false);
  EXPECT_EQ(HitsAtOrigin(), (std::vector<Collider2D*>{bottom}));

  // Coming back does not count as being new, so the old order returns.
  top->SetEnabled(true);
  middle->gameObject().SetActive(true);
  EXPECT_EQ(HitsAtOrigin(), (std::vector<Collider2D*>{top, middle, bottom}));
}

TEST_F(Physics2DTest, ColliderUnderAnInactiveAncestorIsSkipped) {
  auto& group = Node("Group");
  auto& child = Node("Child", &group.transform()).AddComponent<CircleCollider2D>();
  // The child is the newest collider and must be on top first, or the check after hiding its group
  // would prove nothing.
  ASSERT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), &child);
  group.SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), top);
}

TEST_F(Physics2DTest, DestroyedCollidersLeaveTheQueriesAtOnceAndTheListWhenFreed) {
  // The reference shows when the object is really gone; the plain pointers top and middle must not
  // be used after the frame below.
  platform::Ref<Collider2D> watchTop(top);
  scene::Destroy(*top);
  EXPECT_EQ(HitsAtOrigin(), (std::vector<Collider2D*>{middle, bottom}));

  scene::Destroy(middle->gameObject());
  EXPECT_EQ(HitsAtOrigin(), (std::vector<Collider2D*>{bottom}));

  Frames();
  EXPECT_FALSE(watchTop);
  // The full list runs from oldest to newest, the reverse of the query results.
  EXPECT_EQ(Collider2D::All(), (std::vector<Collider2D*>{bottom, far}));
  EXPECT_EQ(HitsAtOrigin(), (std::vector<Collider2D*>{bottom}));
}

TEST_F(Physics2DTest, ColliderMadeLaterIsOnTopAndCreationIndexesIncrease) {
  // At x 0.5 with a radius of 0.5 its rim just touches the origin, which counts as a hit.
  auto& newest = Node("Newest", nullptr, {0.5f, 0, 0}).AddComponent<CircleCollider2D>();
  EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}), &newest);
  EXPECT_LT(bottom->CreationIndex(), middle->CreationIndex());
  EXPECT_LT(far->CreationIndex(), newest.CreationIndex());
}

}  // namespace
}  // namespace platform::physics::testing
