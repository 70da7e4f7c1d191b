// Pointer delivery through GuiSystem: which handler hears what, in which order, across canvases and
// canvas groups; and buttons on top of it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui_fixture.h"
#include "platform/gui/button.h"
#include "platform/gui/pointer_handlers.h"

namespace gui_test {
namespace {

using ::testing::ElementsAre;
using Strings = std::vector<std::string>;

// One list shared by all handlers in a test, so that the order between different objects can be
// checked. It lives as long as the process, which is why the fixture clears it.
Strings& Heard() {
  static Strings lines;
  return lines;
}

// Takes every kind of pointer event and writes each down as "object:Event", so a test can read who
// heard what from the object names alone.
class Recorder : public scene::Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  void OnPointerDown(const PointerData&) override { Note("Down"); }
  void OnPointerUp(const PointerData&) override { Note("Up"); }
  void OnPointerClick() override { Note("Click"); }
  void OnBeginDrag(const PointerData&) override { Note("BeginDrag"); }
  // Only the vertical part of the delta is noted, cut to a whole number, so the drags in these
  // tests move along y.
  void OnDrag(const PointerData& p) override { Note("Drag " + std::to_string(static_cast<int>(p.delta.y))); }
  void OnEndDrag(const PointerData&) override { Note("EndDrag"); }

 private:
  void Note(const std::string& what) { Heard().push_back(gameObject().Name() + ":" + what); }
};

// Has no drag interfaces on purpose: a drag that starts on it has to look further up the tree for
// a handler, while down, up and click stop here.
class TapOnly : public scene::Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  void OnPointerDown(const PointerData&) override { Heard().push_back(gameObject().Name() + ":Down"); }
  void OnPointerUp(const PointerData&) override { Heard().push_back(gameObject().Name() + ":Up"); }
  void OnPointerClick() override { Heard().push_back(gameObject().Name() + ":Click"); }
};

class PointerEventsTest : public GuiFixture {
 protected:
  PointerEventsTest() : canvas(MakeCanvas("Canvas")) { Heard().clear(); }

  // Only queues the event, turning canvas units into screen ones. Nothing is delivered until
  // engine.RunFrame(), so a test may queue a whole gesture for one frame or spread it over
  // several.
  void Send(input::PointerEvent::Kind kind, Vector2 canvasPoint, int finger = 0) {
    queue.Push({kind, finger, ScreenOf(canvasPoint), 0.0f});
  }
  // Press and release arrive within the same frame; a test that needs to look between them has to
  // send them itself.
  void Tap(Vector2 at) {
    Send(input::PointerEvent::Down, at);
    Send(input::PointerEvent::Up, at);
    engine.RunFrame();
  }

  GameObject& canvas;
};

TEST_F(PointerEventsTest, ATapIsDownUpThenClick) {
  MakeImage("a", canvas).gameObject().AddComponent<Recorder>();
  Tap({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("a:Down", "a:Up", "a:Click"));
}

TEST_F(PointerEventsTest, ADragBeginsPastTheThresholdAndCancelsTheClick) {
  MakeImage("a", canvas, {}, {400, 400}).gameObject().AddComponent<Recorder>();
  Send(input::PointerEvent::Down, {0, 0});
  Send(input::PointerEvent::Move, {0, 5});   // under the threshold: nothing
  Send(input::PointerEvent::Move, {0, 20});  // begins, and drags by this move
  Send(input::PointerEvent::Move, {0, 50});
  Send(input::PointerEvent::Up, {0, 50});
  engine.RunFrame();
  // The first drag reports 20 - 5 = 15, the step since the last move and not the 20 since the
  // press; the next one reports 50 - 20 = 30. Up comes before EndDrag, and no click follows
  // although the release is still over the image.
  EXPECT_THAT(Heard(), ElementsAre("a:Down", "a:BeginDrag", "a:Drag 15", "a:Drag 30", "a:Up", "a:EndDrag"));
}

TEST_F(PointerEventsTest, EachKindGoesToTheNearestHandlerOfThatKind) {
  Image& list = MakeImage("list", canvas, {}, {400, 400});
  list.gameObject().AddComponent<Recorder>();
  Image& item = MakeImage("item", list.gameObject());
  item.gameObject().AddComponent<TapOnly>();
  Send(input::PointerEvent::Down, {0, 0});
  Send(input::PointerEvent::Move, {0, 30});
  Send(input::PointerEvent::Up, {0, 30});
  engine.RunFrame();
  // The list can hear Down and Up too, but the item is nearer and takes them. Only the drag kinds,
  // which the item lacks, climb to the list.
  EXPECT_THAT(Heard(), ElementsAre("item:Down", "list:BeginDrag", "list:Drag 30", "item:Up", "list:EndDrag"));
}

TEST_F(PointerEventsTest, UpGoesToThePressedHandlerWhereverTheRelease) {
  MakeImage("a", canvas).gameObject().AddComponent<TapOnly>();
  MakeImage("b", canvas, {300, 0}).gameObject().AddComponent<TapOnly>();
  Send(input::PointerEvent::Down, {0, 0});
  Send(input::PointerEvent::Up, {300, 0});
  engine.RunFrame();
  // The release over "b" is not told to "b", which was not pressed, and neither image gets a
  // click.
  EXPECT_THAT(Heard(), ElementsAre("a:Down", "a:Up"));
}

TEST_F(PointerEventsTest, TopmostCanvasAndLaterSiblingTakeTheHit) {
  // The order of 3003 puts this canvas above the first one. Within it the later sibling,
  // "dialogFront", is on top.
  GameObject& dialogs = MakeCanvas("Dialogs", 3003);
  MakeImage("screen", canvas).gameObject().AddComponent<TapOnly>();
  MakeImage("dialogBack", dialogs).gameObject().AddComponent<TapOnly>();
  MakeImage("dialogFront", dialogs).gameObject().AddComponent<TapOnly>();
  Tap({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("dialogFront:Down", "dialogFront:Up", "dialogFront:Click"));

  Heard().clear();
  // At -5 the whole canvas drops below the first one, so its images lose the hit although nothing
  // else about them has changed.
  dialogs.GetComponent<Canvas>()->SetSortingOrder(-5);
  Tap({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("screen:Down", "screen:Up", "screen:Click"));
}

// The outer group sits on the panel and the inner one on a holder between the panel and the
// button. An empty heard list means that the hit was taken and nobody was told.
struct GroupCase {
  const char* name;
  bool outerInteractable, outerBlocks, innerInteractable, innerBlocks;
  Strings heard;
};

TEST_F(PointerEventsTest, NestedCanvasGroupsBlockAndSwitchOffTogether) {
  // The two flags fail differently. With interactable off the button still takes the hit, so
  // "beneath" stays silent; with blocking off the hit passes through and "beneath" hears the tap.
  // Either group being off is enough.
  const std::vector<GroupCase> cases = {
      {"all on", true, true, true, true, {"button:Down", "button:Up", "button:Click"}},
      // The inner group's own "on" cannot turn back on what the outer one turned off.
      {"outer not interactable: the hit lands but nothing is told", false, true, true, true, {}},
      {"inner not interactable", true, true, false, true, {}},
      {"outer lets taps through to what lies beneath", true, false, true, true,
       {"beneath:Down", "beneath:Up", "beneath:Click"}},
      {"inner lets taps through", true, true, true, false, {"beneath:Down", "beneath:Up", "beneath:Click"}},
  };
  MakeImage("beneath", canvas, {}, {600, 600}).gameObject().AddComponent<TapOnly>();
  GameObject& dialogs = MakeCanvas("Dialogs", 10);
  Image& panel = MakeImage("panel", dialogs, {}, {400, 400});
  // The panel lies behind the button and is only under the outer group. Were it a raycast target,
  // it would take the tap in the last case, where just the inner group lets it through, and
  // "beneath" would hear nothing.
  panel.SetRaycastTarget(false);
  auto& outer = panel.gameObject().AddComponent<CanvasGroup>();
  GameObject& holder = MakeNode("holder", panel.gameObject());
  auto& inner = holder.AddComponent<CanvasGroup>();
  MakeImage("button", holder).gameObject().AddComponent<TapOnly>();
  for (const GroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    Heard().clear();
    // All cases share one scene, so each sets all four flags and none depends on what the case
    // before it left.
    outer.SetInteractable(c.outerInteractable);
    outer.SetBlocksRaycasts(c.outerBlocks);
    inner.SetInteractable(c.innerInteractable);
    inner.SetBlocksRaycasts(c.innerBlocks);
    Tap({0, 0});
    EXPECT_EQ(Heard(), c.heard);
  }
}

TEST_F(PointerEventsTest, GroupAlphasMultiplyDownTheTree) {
  Image& panel = MakeImage("panel", canvas);
  panel.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  GameObject& holder = MakeNode("holder", panel.gameObject());
  holder.AddComponent<CanvasGroup>().SetAlpha(0.4f);
  Image& leaf = MakeImage("leaf", holder);
  for (const GraphicItem& item : gui.CollectGraphics()) {
    if (item.graphic == &panel) {
      EXPECT_FLOAT_EQ(item.groups.alpha, 0.5f);
    }
    if (item.graphic == &leaf) {
      // The leaf carries no group of its own; it gets the product of those above it, 0.5 * 0.4 =
      // 0.2.
      EXPECT_FLOAT_EQ(item.groups.alpha, 0.2f);
    }
  }
}

TEST_F(PointerEventsTest, AHandlerDestroyedOnDownHearsNothingMore) {
  auto& recorder = MakeImage("a", canvas, {}, {400, 400}).gameObject().AddComponent<Recorder>();
  Send(input::PointerEvent::Down, {0, 0});
  // Down has to be delivered before the component is destroyed, hence a frame here rather than one
  // for the whole gesture.
  engine.RunFrame();
  // Only the recorder is destroyed. Its object and image stay and can still be hit, so the silence
  // that follows is due to the missing handler.
  scene::Destroy(recorder);
  Send(input::PointerEvent::Move, {0, 40});
  Send(input::PointerEvent::Up, {0, 40});
  engine.RunFrame();
  EXPECT_THAT(Heard(), ElementsAre("a:Down"));
}

// Writes the button's three events into the same list as the handlers. The connections are members
// so that the subscriptions last beyond the constructor.
class ButtonTest : public PointerEventsTest {
 protected:
  ButtonTest() : button(MakeImage("button", canvas).gameObject().AddComponent<Button>()) {
    clicks = button.OnClick.Subscribe([this] { Heard().push_back("click"); });
    pressed = button.OnPressed.Subscribe([this](const PointerData&) { Heard().push_back("pressed"); });
    released = button.OnReleased.Subscribe([this](const PointerData&) { Heard().push_back("released"); });
  }
  Button& button;
  ScopedConnection clicks, pressed, released;
};

TEST_F(ButtonTest, PressReleaseAndClickInOrder) {
  Send(input::PointerEvent::Down, {0, 0});
  // The frame between press and release lets IsPressed() be seen while the pointer is down.
  engine.RunFrame();
  EXPECT_TRUE(button.IsPressed());
  Send(input::PointerEvent::Up, {0, 0});
  engine.RunFrame();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_THAT(Heard(), ElementsAre("pressed", "released", "click"));
}

TEST_F(ButtonTest, NotInteractableRaisesNothing) {
  button.SetInteractable(false);
  Tap({0, 0});
  EXPECT_TRUE(Heard().empty());
  // The button's own switch goes back on first, so the second silence can come only from the
  // canvas group. IsInteractable() answers for both.
  button.SetInteractable(true);
  button.gameObject().AddComponent<CanvasGroup>().SetInteractable(false);
  EXPECT_FALSE(button.IsInteractable());
  Tap({0, 0});
  EXPECT_TRUE(Heard().empty());
}

TEST_F(ButtonTest, TurnedOffDuringThePressStillReleasesButDoesNotClick) {
  Send(input::PointerEvent::Down, {0, 0});
  engine.RunFrame();
  button.SetInteractable(false);
  Send(input::PointerEvent::Up, {0, 0});
  engine.RunFrame();
  // A listener that started something on "pressed" still gets the matching "released"; only the
  // click depends on the button being on at the release.
  EXPECT_THAT(Heard(), ElementsAre("pressed", "released"));
}

TEST_F(ButtonTest, AClickHandlerMayDestroyTheButton) {
  Ref<Button> watch(&button);
  // Subscribed after the fixture's own click listener, on the very event that is being raised when
  // it destroys the button. This connection and the fixture's three outlive the button, so they
  // must cope with being dropped after it has gone.
  ScopedConnection destroyer = button.OnClick.Subscribe([this] { scene::Destroy(button.gameObject()); });
  Tap({0, 0});
  EXPECT_FALSE(watch);
  // One more frame shows that nothing further is delivered to the destroyed button. The fixture's
  // button reference must not be used any more.
  engine.RunFrame();
  EXPECT_THAT(Heard(), ElementsAre("pressed", "released", "click"));
}

class ScalerAtRunTimeTest : public GuiFixture {
 protected:
  // Taller than the 1080 x 1920 reference, so matching by width and by height give different
  // scales, 1 and 1.25.
  ScalerAtRunTimeTest() : GuiFixture(1080, 2400) {}
};

TEST_F(ScalerAtRunTimeTest, ANewMatchRelaysOutAtOnce) {
  GameObject& canvas = MakeCanvas("Screens");
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  GameObject& top = MakeNode("top", canvas, {0, -100});
  Rt(top).SetAnchors({0.5f, 1}, {0.5f, 1});
  gui.Layout();
  EXPECT_FLOAT_EQ(top.transform().LocalPosition().y, 1200 - 100);  // q = 1: 2400 units tall
  const float worldBefore = Rt(top).WorldCorners()[0].y;

  scaler.SetMatchWidthOrHeight(1);  // q = 2400 / 1920: 1920 units tall
  // Read without another gui.Layout(): setting the match must itself bring positions up to date.
  // The node hangs from the top edge, so its y follows half the canvas height, 1920 / 2 - 100 =
  // 860.
  EXPECT_FLOAT_EQ(top.transform().LocalPosition().y, 960 - 100);
  EXPECT_NE(Rt(top).WorldCorners()[0].y, worldBefore);
  // The canvas's own scale has to change along with its children, or world positions would mix the
  // old scale with the new layout.
  EXPECT_FLOAT_EQ(canvas.transform().LocalScale().x, canvas.GetComponent<Canvas>()->CanvasToWorld().a);
}

}  // namespace
}  // namespace gui_test
