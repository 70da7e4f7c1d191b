// Buttons, the view registry and pooled objects.
#include <gtest/gtest.h>

#include "game/ui/kit/poolable_memory_pool.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/kit/ui_view_registrator.h"
#include "tests/game/ui_kit/ui_kit_fixture.h"

namespace game::ui_kit_test {
namespace {

using platform::scene::GameObject;
using ButtonTest = KitTest;

// Drives buttons, a view registry and an object pool by calling their handlers directly and
// stepping a manual clock, then reads back scales, counters and answers. Tweens move only when
// frames are stepped, so a check made before stepping sees what the call did at once, and one made
// after it sees the settled state. The pool tests need the container fixture, because pooled
// copies come from templates loaded through the object factory.
UIButtonComponent& MakeButton(platform::Vector3 scale = {2, 2, 1}) {
  auto& node = GameObject::Create("Button");
  node.transform().SetLocalScale(scale);
  return node.AddComponent<UIButtonComponent>();
}

TEST_F(ButtonTest, PressScalesDownAndReleaseScalesBack) {
  UIButtonComponent& button = MakeButton();
  EXPECT_EQ(button.Target(), &button.transform()) << "its own node by default";
  // The multiplier reaches all three axes: 2 * 0.95 = 1.9 for x and y, and 1 * 0.95 = 0.95 for z.
  EXPECT_EQ(button.EndScale(), (platform::Vector3{1.9f, 1.9f, 0.95f}));

  button.OnPointerDown({});
  Seconds(UIButtonComponent::kPressSeconds);
  EXPECT_EQ(button.transform().LocalScale(), button.EndScale());
  button.OnPointerUp({});
  Seconds(UIButtonComponent::kPressSeconds);
  EXPECT_EQ(button.transform().LocalScale(), button.StartScale());
}

TEST_F(ButtonTest, AReleaseCompletesTheRunningPressFirst) {
  UIButtonComponent& button = MakeButton();
  button.OnPointerDown({});
  // Two frames leave the press tween part way, so the release below meets a running animation.
  Frames(2);
  button.OnPointerUp({});
  // Read before another frame is stepped, so the jump happens inside OnPointerUp and the way back
  // starts from the full press scale.
  EXPECT_EQ(button.transform().LocalScale(), button.EndScale()) << "the press jumped to its end";
  Seconds(UIButtonComponent::kPressSeconds);
  EXPECT_EQ(button.transform().LocalScale(), button.StartScale());
}

// The four rows show that the flags are independent: animate decides only the scale, play only the
// click.
TEST_F(ButtonTest, AnimateAndPlaySwitchScalingAndClicksApart) {
  struct Case {
    bool animate;
    bool play;
  };
  for (Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "animate " << c.animate << ", play " << c.play);
    UIButtonComponent& button = MakeButton({1, 1, 1});
    button.SetAnimate(c.animate);
    button.SetPlay(c.play);
    int clicks = 0;
    // Declared after the counter and inside the loop, so the handler is disconnected before the
    // counter it captures goes away.
    platform::ScopedConnection conn = button.OnButtonClicked.Subscribe([&] { ++clicks; });
    button.OnPointerDown({});
    Seconds(UIButtonComponent::kPressSeconds);
    EXPECT_FLOAT_EQ(button.transform().LocalScale().x, c.animate ? 0.95f : 1.0f);
    button.OnPointerUp({});
    button.OnPointerClick();
    EXPECT_EQ(clicks, c.play ? 1 : 0);
  }
}

TEST_F(ButtonTest, AButtonDestroyedWhilePressedLeavesNoAnimationBehind) {
  UIButtonComponent& button = MakeButton();
  button.OnPointerDown({});
  Frames(2);
  Destroy(button.gameObject());
  Seconds(0.3f);  // under the sanitizer: nothing writes the freed transform
}

using RegistratorTest = KitTest;

// Fade views work on a canvas group on their own node, so the group is added before the view. The
// node owns the returned component.
template <typename V>
V& MakeView(const char* name) {
  auto& node = GameObject::Create(name);
  node.AddComponent<platform::gui::CanvasGroup>();
  return node.AddComponent<V>();
}

TEST_F(RegistratorTest, AnswersForItsViewsAndReRaisesTheirShowingChanges) {
  UIViewRegistrator registry;
  EXPECT_FALSE(registry.IsAnyShowing()) << "false when empty";
  EXPECT_TRUE(registry.IsAllHided()) << "true when empty";
  EXPECT_FALSE(registry.IsShowing<TestFadeDialog>());

  auto& fade = MakeView<TestFadeDialog>("Fade");
  auto& quart = MakeView<TestQuartDialog>("Quart");
  auto& second = MakeView<TestFadeDialog>("SecondFade");
  int raised = 0;
  platform::ScopedConnection conn = registry.OnShowingChanged.Subscribe([&] { ++raised; });
  EXPECT_TRUE(registry.Registrate(&fade));
  EXPECT_FALSE(registry.Registrate(&fade)) << "no duplicates";
  // This fixes the order as fade, quart, second, which the lookup by type below depends on.
  registry.Registrate(std::vector<IUIView*>{&quart, &second});

  quart.Enable(true);
  // The subscription was made before the registrations, so a count of 1 also shows that
  // registering raises nothing.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(registry.IsAnyShowing());
  EXPECT_FALSE(registry.IsAllHided());
  EXPECT_TRUE(registry.IsShowing<TestQuartDialog>());
  second.Enable(true);
  // The second fade dialog is showing, but the lookup stops at the first of its type, which is
  // hidden.
  EXPECT_FALSE(registry.IsShowing<TestFadeDialog>()) << "the first registered TestFadeDialog answers";

  EXPECT_TRUE(registry.UnRegistrate(&quart));
  EXPECT_FALSE(registry.UnRegistrate(&quart));
  quart.Enable(false);
  // The two raises are quart's and second's Enable(true); quart's Enable(false) would have made
  // three.
  EXPECT_EQ(raised, 2) << "a removed view no longer reaches the registry";
}

class PoolTest : public ContainerTest {};

TEST_F(PoolTest, PoolsStartAtTheirSizeGrowAndToggleTheirObjects) {
  auto& parent = GameObject::Create("Effects");
  PoolableMemoryPool<TestSpark> pool(createManager, Template("spark"), 2, &parent.transform());
  EXPECT_EQ(pool.NumTotal(), 2);
  EXPECT_EQ(pool.NumActive(), 0);

  TestSpark& a = pool.Spawn();
  TestSpark& b = pool.Spawn();
  // Both initial copies are out, so this spawn has to build a third.
  TestSpark& c = pool.Spawn();
  EXPECT_EQ(pool.NumTotal(), 3) << "grows without limit";
  EXPECT_EQ(pool.NumActive(), 3);
  EXPECT_TRUE(c.gameObject().ActiveSelf());
  EXPECT_EQ(a.Pool(), &pool);
  EXPECT_EQ(a.spawns, 1);

  // Returning goes through the pool: the hook runs once, the object is switched off, its pool
  // pointer is cleared and the active count drops from 3 to 2.
  b.DespawnIt();
  EXPECT_FALSE(b.gameObject().ActiveSelf());
  EXPECT_EQ(b.Pool(), nullptr);
  EXPECT_EQ(b.despawns, 1);
  EXPECT_EQ(pool.NumActive(), 2);
  b.DespawnIt();  // no pool any more: nothing
  EXPECT_EQ(b.despawns, 1);

  // The other two copies are still active, so b is the only idle one the pool can hand out.
  TestSpark& again = pool.Spawn();
  EXPECT_EQ(&again, &b) << "an idle copy is reused";
}

// An object that was never spawned has no pool to return to, so it stays active and its despawn
// hook doesn't run.
TEST_F(PoolTest, DespawnItWithoutAPoolDoesNothing) {
  auto& loose = GameObject::Create("Loose").AddComponent<TestSpark>();
  loose.DespawnIt();
  EXPECT_TRUE(loose.gameObject().ActiveSelf());
  EXPECT_EQ(loose.despawns, 0);
}

TEST_F(PoolTest, APoolThatGoesFirstLeavesItsObjectsWithoutAPool) {
  TestSpark* spawned = nullptr;
  {
    // The inner scope ends the pool while its object is still out; the pool has to clear the
    // object's pointer on the way down.
    PoolableMemoryPool<TestSpark> pool(createManager, Template("spark"), 1);
    spawned = &pool.Spawn();
  }
  EXPECT_EQ(spawned->Pool(), nullptr);
  spawned->DespawnIt();  // reaches no freed pool
}

}  // namespace
}  // namespace game::ui_kit_test
