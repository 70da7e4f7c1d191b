// The tweens bound to what they animate: each reaches its end value exactly, follows its ease, and
// dies with its target (by destroying it, or by killing the target's tweens).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/canvas_group.h"
#include "platform/gui/image.h"
#include "platform/gui/label.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/core.h"
#include "platform/scene/outline_renderer.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/gui_tweens.h"
#include "platform/tween/renderer_tweens.h"
#include "platform/tween/transform_tweens.h"
#include "tests/platform/tween/tween_fixture.h"

namespace platform::tween::testing {
namespace {

// One tween of each kind over a fresh object. `progress` reads the animated value as the share of
// the way from its start to its end; `expectEnd` checks every part of the end value; `target` is
// what the tween is bound to.
struct Bound {
  std::shared_ptr<Tween> tween;
  std::function<float()> progress;
  std::function<void()> expectEnd;
  const Trackable* target;
};

struct Case {
  const char* name;
  std::function<Bound(scene::GameObject&)> make;
};

const Color kTeal = Color(0.0f, 0.5f, 0.5f, 0.0f);

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"ScaleTo a vector",
       [](scene::GameObject& object) {
         auto& node = object.transform();
         node.SetLocalScale({0, 0, 1});
         return Bound{ScaleTo(node, {2, 4, 1}, 1.0f), [&node] { return node.LocalScale().y / 4.0f; },
                      [&node] { EXPECT_EQ(node.LocalScale(), (Vector3{2, 4, 1})); }, &node};
       }},
      {"ScaleTo a uniform scale",
       [](scene::GameObject& object) {
         auto& node = object.transform();
         node.SetLocalScale({0, 0, 0});
         return Bound{ScaleTo(node, 1.0f, 1.0f), [&node] { return node.LocalScale().x; },
                      [&node] { EXPECT_EQ(node.LocalScale(), Vector3::One()); }, &node};
       }},
      {"MoveTo the world position",
       [](scene::GameObject& object) {
         auto& node = object.transform();
         node.SetPosition({0, 0, -10});
         return Bound{MoveTo(node, {8, 0, -10}, 1.0f), [&node] { return node.Position().x / 8.0f; },
                      [&node] { EXPECT_EQ(node.Position(), (Vector3{8, 0, -10})); }, &node};
       }},
      {"LocalMoveTo the local position",
       [](scene::GameObject& object) {
         auto& node = object.transform();
         return Bound{LocalMoveTo(node, {0, -2, 0}, 1.0f), [&node] { return node.LocalPosition().y / -2.0f; },
                      [&node] { EXPECT_EQ(node.LocalPosition(), (Vector3{0, -2, 0})); }, &node};
       }},
      {"FadeTo an image",
       [](scene::GameObject& object) {
         auto& image = object.AddComponent<gui::Image>();
         image.SetColor(kTeal);
         return Bound{FadeTo(image, 1.0f, 1.0f), [&image] { return image.Color().a; },
                      [&image] { EXPECT_EQ(image.Color(), kTeal.WithAlpha(1.0f)) << "only the alpha moves"; }, &image};
       }},
      {"FadeTo a label",
       [](scene::GameObject& object) {
         auto& label = object.AddComponent<gui::Label>();
         label.SetColor(kTeal.WithAlpha(1.0f));
         return Bound{FadeTo(label, 0.0f, 1.0f), [&label] { return 1.0f - label.Color().a; },
                      [&label] { EXPECT_EQ(label.Color(), kTeal) << "only the alpha moves"; }, &label};
       }},
      {"FadeTo a canvas group",
       [](scene::GameObject& object) {
         auto& group = object.AddComponent<gui::CanvasGroup>();
         group.SetAlpha(0.0f);
         return Bound{FadeTo(group, 1.0f, 1.0f), [&group] { return group.Alpha(); },
                      [&group] { EXPECT_EQ(group.Alpha(), 1.0f); }, &group};
       }},
      {"SizeTo a rect",
       [](scene::GameObject& object) {
         auto& rect = object.AddComponent<gui::RectTransform>();
         rect.SetSizeDelta({100, 0});
         return Bound{SizeTo(rect, {100, 50}, 1.0f), [&rect] { return rect.SizeDelta().y / 50.0f; },
                      [&rect] { EXPECT_EQ(rect.SizeDelta(), (Vector2{100, 50})); }, &rect};
       }},
      {"AnchorMoveTo a rect",
       [](scene::GameObject& object) {
         auto& rect = object.AddComponent<gui::RectTransform>();
         return Bound{AnchorMoveTo(rect, {40, 0}, 1.0f), [&rect] { return rect.AnchoredPosition().x / 40.0f; },
                      [&rect] { EXPECT_EQ(rect.AnchoredPosition(), (Vector2{40, 0})); }, &rect};
       }},
      {"ColorTo a label",
       [](scene::GameObject& object) {
         auto& label = object.AddComponent<gui::Label>();
         label.SetColor(Color(0, 0, 0, 1));
         return Bound{ColorTo(label, Color(1, 0.5f, 0, 1), 1.0f), [&label] { return label.Color().r; },
                      [&label] { EXPECT_EQ(label.Color(), Color(1, 0.5f, 0, 1)); }, &label};
       }},
      {"FillTo an image",
       [](scene::GameObject& object) {
         auto& image = object.AddComponent<gui::Image>();
         image.SetFillAmount(0.0f);
         return Bound{FillTo(image, 1.0f, 1.0f), [&image] { return image.FillAmount(); },
                      [&image] { EXPECT_EQ(image.FillAmount(), 1.0f); }, &image};
       }},
      {"ColorTo a sprite renderer",
       [](scene::GameObject& object) {
         auto& renderer = object.AddComponent<scene::SpriteRenderer>();
         renderer.SetColor(Color(0, 0, 0, 1));
         return Bound{ColorTo(renderer, Color(1, 0.5f, 0, 1), 1.0f), [&renderer] { return renderer.Color().r; },
                      [&renderer] { EXPECT_EQ(renderer.Color(), Color(1, 0.5f, 0, 1)); }, &renderer};
       }},
      {"FadeTo a sprite renderer",
       [](scene::GameObject& object) {
         auto& renderer = object.AddComponent<scene::SpriteRenderer>();
         renderer.SetColor(kTeal);
         return Bound{FadeTo(renderer, 1.0f, 1.0f), [&renderer] { return renderer.Color().a; },
                      [&renderer] { EXPECT_EQ(renderer.Color(), kTeal.WithAlpha(1.0f)) << "only the alpha moves"; },
                      &renderer};
       }},
      {"FadeTo an outline",
       [](scene::GameObject& object) {
         auto& outline = object.AddComponent<scene::OutlineRenderer>().Parameters();
         outline.color = kTeal;
         return Bound{FadeTo(outline, 1.0f, 1.0f), [&outline] { return outline.color.a; },
                      [&outline] { EXPECT_EQ(outline.color, kTeal.WithAlpha(1.0f)) << "only the alpha moves"; },
                      &outline};
       }},
  };
  return cases;
}

class BoundTweens : public TweenFixture {
 protected:
  BoundTweens() : world(engine) { world.SetHookErrorPolicy(scene::HookErrorPolicy::Rethrow); }
  ~BoundTweens() override { system.KillAll(); }

  scene::World world;
};

TEST_F(BoundTweens, EachReachesItsExactEndValueAlongTheDefaultEase) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto& object = scene::GameObject::Create(c.name);
    Bound bound = c.make(object);
    Frames(4);
    EXPECT_NEAR(bound.progress(), Evaluate(Ease::OutQuad, 0.5f), 1e-5f);
    Frames(4);
    bound.expectEnd();
    EXPECT_FALSE(bound.tween->IsActive());
    scene::Destroy(object);
  }
}

TEST_F(BoundTweens, EachFollowsTheEaseItIsGiven) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto& object = scene::GameObject::Create(c.name);
    Bound bound = c.make(object);
    bound.tween->SetEase(Ease::OutBounce);
    Frames(3);
    EXPECT_NEAR(bound.progress(), Evaluate(Ease::OutBounce, 0.375f), 1e-5f);
    bound.tween->Complete();
    bound.expectEnd();
    scene::Destroy(object);
  }
}

TEST_F(BoundTweens, EachIsReachedThroughItsTargetAndDiesWithIt) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    auto& object = scene::GameObject::Create(c.name);
    Bound stopped = c.make(object);
    EXPECT_TRUE(stopped.tween->IsTargetOf(*stopped.target));
    Frames(2);
    const float before = stopped.progress();
    EXPECT_EQ(KillTweensOf(*stopped.target), 1);
    Frames(2);
    EXPECT_EQ(stopped.progress(), before) << "killed where it was";

    auto& doomed = scene::GameObject::Create(std::string(c.name) + " doomed");
    Bound orphaned = c.make(doomed);
    Frame();
    scene::Destroy(doomed);
    Frame();
    EXPECT_FALSE(orphaned.tween->IsActive()) << "destroying the target kills the tween";
    scene::Destroy(object);
  }
}

}  // namespace
}  // namespace platform::tween::testing
