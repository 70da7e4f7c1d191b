// The selector: what a finger down selects, in which order it tells, and what it passes over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/circle_collider_2d.h"
#include "platform/touch/select_by_finger.h"
#include "platform/touch/selectable.h"
#include "touch_fixture.h"

namespace platform::touch::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SelectByFingerTest : public TouchFixture {
 protected:
  SelectByFingerTest() : selector(GameObject::Create("Selector").AddComponent<SelectByFinger>()) {
    _bag += selector.OnSelected.Subscribe(
        [this](Selectable& s, Finger& f) { log.push_back("selector selected " + s.gameObject().Name() + " " + std::to_string(f.Index())); });
    _bag += selector.OnFingerDown.Subscribe([this](Finger& f) { log.push_back("finger down " + std::to_string(f.Index())); });
    _bag += selector.OnFingerPress.Subscribe([this](Finger& f) { log.push_back("press " + std::to_string(f.Index())); });
  }

  // A selectable disc of radius 0.5 at a world point (100 px per unit, origin at the screen centre).
  Selectable& MakeItem(const std::string& name, Vector2 world) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition({world.x, world.y, 0.0f});
    object.AddComponent<physics::CircleCollider2D>();
    Selectable& selectable = object.AddComponent<Selectable>();
    // The name is captured by value because the parameter is gone when the event fires.
    _bag += selectable.OnSelected.Subscribe([this, name](Finger&) { log.push_back("item " + name); });
    return selectable;
  }
  // Inverse of the fixture's camera mapping: world (1, 2) gives (540 + 100, 960 + 200) = (640,
  // 1160).
  static Vector2 ScreenOf(Vector2 world) { return kCentre + world * 100.0f; }

  SelectByFinger& selector;
  // Declared before _bag, so the subscriptions are dropped before the log they write to.
  std::vector<std::string> log;

 private:
  ConnectionBag _bag;
};

TEST_F(SelectByFingerTest, SelectionIsToldBeforeTheFingerDownOfTheSameTap) {
  Selectable& cat = MakeItem("Cat", {1, 2});
  Frame({{PointerEvent::Down, 0, ScreenOf({1.2f, 2.1f})}});
  EXPECT_THAT(log, ElementsAre("item Cat", "selector selected Cat 0", "finger down 0"));
  EXPECT_THAT(selector.Selected(), ElementsAre(&cat));

  log.clear();
  Frame({{PointerEvent::Up, 0, ScreenOf({1.2f, 2.1f})}});
  Frame({{PointerEvent::Down, 2, ScreenOf({-3, -3})}});  // beside every item
  EXPECT_THAT(log, ElementsAre("press 0", "finger down 2"));

  selector.DeselectAll();
  EXPECT_THAT(selector.Selected(), IsEmpty());
}

TEST_F(SelectByFingerTest, DisabledSelectablesArePassedOverForTheNextColliderBelow) {
  MakeItem("Below", {0, 0});
  // Both discs cover the same point, so without the disabled state this one would take the tap.
  Selectable& above = MakeItem("Above", {0, 0});  // newer: hit first
  above.SetEnabled(false);
  Frame({{PointerEvent::Down, 0, ScreenOf({0, 0})}});
  EXPECT_THAT(log, ElementsAre("item Below", "selector selected Below 0", "finger down 0"));
}

TEST_F(SelectByFingerTest, ColliderWithoutAnEnabledSelectableSelectsNothing) {
  MakeItem("Off", {0, 0}).SetEnabled(false);
  // A collider with no Selectable at all, next to one whose Selectable is switched off; neither
  // may stop the finger down from being told.
  GameObject::Create("Plain").AddComponent<physics::CircleCollider2D>();
  Frame({{PointerEvent::Down, 0, ScreenOf({0, 0})}});
  EXPECT_THAT(log, ElementsAre("finger down 0"));
  EXPECT_THAT(selector.Selected(), IsEmpty());
}

TEST_F(SelectByFingerTest, FingerThatStartedOverTheUiNeverReachesTheSelector) {
  MakeItem("UnderTheUi", {0, 0});
  // The block covers 490 to 590 by 910 to 1010 px, so it lies over the tap at the centre and over
  // the item beneath.
  MakeUiBlock();
  Frame({{PointerEvent::Down, 0, kCentre}});
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(SelectByFingerTest, InactiveOrDisabledSelectorHearsNothing) {
  MakeItem("Cat", {0, 0});
  selector.gameObject().SetActive(false);
  Tap(kCentre);
  selector.gameObject().SetActive(true);
  selector.SetEnabled(false);
  Tap(kCentre);
  EXPECT_THAT(log, IsEmpty());

  selector.SetEnabled(true);
  Tap(kCentre);
  EXPECT_THAT(log, ElementsAre("item Cat", "selector selected Cat 0", "finger down 0", "press 0"));
}

// A press is any lift of a finger that never became a drag: how long it was held does not matter,
// how far it went does, even when it came back.
TEST_F(SelectByFingerTest, PressIsALiftWithoutADragHoweverLongTheFingerWasHeld) {
  struct Case {
    const char* name;
    int heldFrames;
    std::vector<Vector2> moves;  // one frame each, relative to the down
    bool press;
  };
  const Case cases[] = {
      {"a tap", 0, {}, true},
      {"held 0.7 s", 42, {}, true},
      {"held 2 s, trembling 20 px", 120, {{20, 0}, {0, -15}}, true},
      {"dragged 300 px", 0, {{100, 0}, {200, 0}, {300, 0}}, false},
      {"dragged 40 px and back", 0, {{40, 0}, {0, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    Frame({{PointerEvent::Down, 2, ScreenOf({-3, -3})}});
    Frames(c.heldFrames);
    for (Vector2 move : c.moves) Frame({{PointerEvent::Move, 2, ScreenOf({-3, -3}) + move}});
    const Vector2 last = c.moves.empty() ? Vector2::Zero() : c.moves.back();
    Frame({{PointerEvent::Up, 2, ScreenOf({-3, -3}) + last}});
    if (c.press) {
      EXPECT_THAT(log, ElementsAre("finger down 2", "press 2"));
    } else {
      EXPECT_THAT(log, ElementsAre("finger down 2"));
    }
  }

  // A finger that started over the UI is never a press of the level.
  MakeUiBlock();
  log.clear();
  Tap(kCentre);
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(SelectByFingerTest, HandlerThatSwitchesTheSelectorOffEndsTheTapBeforeItsFingerDown) {
  MakeItem("Door", {0, 0});
  // The log still gets the selected line, since the constructor's handler was subscribed earlier.
  // What has to be missing is the finger down, which would otherwise follow in the same frame.
  auto off = selector.OnSelected.Subscribe([&](Selectable&, Finger&) { selector.gameObject().SetActive(false); });
  Frame({{PointerEvent::Down, 0, kCentre}});
  EXPECT_THAT(log, ElementsAre("item Door", "selector selected Door 0"));
}

TEST_F(SelectByFingerTest, SelectedLeavesOutDestroyedSelectables) {
  Selectable& cat = MakeItem("Cat", {0, 0});
  Frame({{PointerEvent::Down, 0, kCentre}});
  // An assertion, because the empty list below would prove nothing if the tap had selected
  // nothing.
  ASSERT_EQ(selector.Selected().size(), 1u);
  scene::Destroy(cat.gameObject());
  // No frame runs after Destroy, so the list must leave the object out at once. The cat reference
  // must not be used from here on.
  EXPECT_THAT(selector.Selected(), IsEmpty());
}

}  // namespace
}  // namespace platform::touch::testing
