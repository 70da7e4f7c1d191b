// What the GuiSystem draws, in which order and how strongly, and what a pointer hits and clicks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gui_fixture.h"
#include "platform/gui/pointer_handlers.h"

namespace gui_test {
namespace {

using ::testing::ElementsAre;

class DrawOrderTest : public GuiFixture {};

// The list runs back to front: lower sorting order first, then greater plane distance, then
// earlier creation. Gradient is made last of the three canvases at 2002 yet comes first because of
// its distance, while Screens and Hud tie on both and fall back to creation order.
TEST_F(DrawOrderTest, CanvasesSortByOrderThenDistanceThenCreation) {
  GameObject& dialogs = MakeCanvas("Dialogs", 3003);
  GameObject& screens = MakeCanvas("Screens", 2002);
  GameObject& hud = MakeCanvas("Hud", 2002);         // same order as Screens, created later
  GameObject& gradient = MakeCanvas("Gradient", 2002);
  gradient.GetComponent<Canvas>()->SetPlaneDistance(15);  // farther, so first among equals
  MakeImage("dialog", dialogs);
  MakeImage("screen", screens);
  MakeImage("hud", hud);
  MakeImage("gradient", gradient);
  EXPECT_THAT(DrawnNames(), ElementsAre("gradient", "screen", "hud", "dialog"));

  // The new order counts at the very next collection, with no frame run in between. -1 is below
  // 2002, so the dialog moves from last drawn to first.
  dialogs.GetComponent<Canvas>()->SetSortingOrder(-1);
  EXPECT_THAT(DrawnNames(), ElementsAre("dialog", "gradient", "screen", "hud"));
}

// A parent is drawn before its children, and a whole subtree before the next sibling, so whatever
// comes later in the list covers what came earlier.
TEST_F(DrawOrderTest, InsideACanvasDepthFirstWithLaterSiblingsOnTop) {
  GameObject& canvas = MakeCanvas("Canvas");
  Image& panel = MakeImage("panel", canvas);
  Image& first = MakeImage("first", panel.gameObject());
  MakeImage("grandchild", first.gameObject());
  MakeImage("second", panel.gameObject());
  MakeImage("after", canvas);
  EXPECT_THAT(DrawnNames(), ElementsAre("panel", "first", "grandchild", "second", "after"));

  // The move is among the children of panel only. The grandchild travels with its parent, and
  // "after", a sibling of panel, still ends the list.
  first.transform().SetAsLastSibling();
  EXPECT_THAT(DrawnNames(), ElementsAre("panel", "second", "first", "grandchild", "after"));
}

// The three ways of hiding reach differently far. An inactive object takes its subtree with it, a
// disabled Image hides only itself and leaves its children drawn, and a disabled Canvas takes the
// graphics below it.
TEST_F(DrawOrderTest, InactiveObjectsDisabledGraphicsAndCanvasesAreSkipped) {
  GameObject& canvas = MakeCanvas("Canvas");
  Image& hidden = MakeImage("hidden", canvas);
  MakeImage("underHidden", hidden.gameObject());
  Image& disabled = MakeImage("disabled", canvas);
  MakeImage("underDisabled", disabled.gameObject());
  MakeImage("shown", canvas);
  GameObject& off = MakeCanvas("Off", 10);
  MakeImage("inOff", off);

  hidden.gameObject().SetActive(false);
  disabled.SetEnabled(false);
  off.GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_THAT(DrawnNames(), ElementsAre("underDisabled", "shown"));

  off.GetComponent<Canvas>()->SetEnabled(true);
  // Destroying the inactive object removes its child too, so neither name can come back. "inOff"
  // is last because its canvas has order 10 against the 0 that MakeCanvas gives the other.
  scene::Destroy(hidden.gameObject());
  EXPECT_THAT(DrawnNames(), ElementsAre("underDisabled", "shown", "inOff"));
}

// A nested canvas does not take part in the sorting of root canvases. Its 9999 changes nothing,
// its image stays between its parent's two images, and SortedCanvases holds the outer canvas
// alone.
TEST_F(DrawOrderTest, NestedCanvasDrawsInItsParentsHierarchyOrder) {
  GameObject& outer = MakeCanvas("Outer", 5);
  MakeImage("before", outer);
  GameObject& inner = MakeNode("Inner", outer);
  inner.AddComponent<Canvas>().SetSortingOrder(9999);
  MakeImage("inInner", inner);
  MakeImage("after", outer);
  EXPECT_THAT(DrawnNames(), ElementsAre("before", "inInner", "after"));
  EXPECT_EQ(gui.SortedCanvases().size(), 1u);
}

// The alpha of a graphic is the product of the enabled groups on its own object and on its
// ancestors: panel 0.5 * 0.4 = 0.2, inner 0.2 * 0.5 = 0.1, and beside only the holder's 0.5.
TEST_F(DrawOrderTest, GroupAlphaMultipliesDownTheTree) {
  GameObject& holder = GameObject::Create("UIRoot");
  GameObject& canvas = MakeCanvas("Canvas", 0, &holder.transform());
  holder.AddComponent<CanvasGroup>().SetAlpha(0.5f);  // above the canvas still counts
  Image& panel = MakeImage("panel", canvas);
  panel.gameObject().AddComponent<CanvasGroup>().SetAlpha(0.4f);
  Image& inner = MakeImage("inner", panel.gameObject());
  auto& innerGroup = inner.gameObject().AddComponent<CanvasGroup>();
  innerGroup.SetAlpha(0.5f);
  MakeImage("beside", canvas);

  // Graphics are collected anew on each call, so a later change to a group is seen. The -1 for an
  // absent name equals none of the expected alphas, so a graphic that was not drawn fails the
  // check.
  auto alphaOf = [&](const std::string& name) {
    for (const GraphicItem& item : gui.CollectGraphics())
      if (item.graphic->gameObject().Name() == name) return item.groups.alpha;
    return -1.0f;
  };
  EXPECT_FLOAT_EQ(alphaOf("panel"), 0.2f);
  EXPECT_FLOAT_EQ(alphaOf("inner"), 0.1f);
  EXPECT_FLOAT_EQ(alphaOf("beside"), 0.5f);
  // A disabled group counts as a factor of 1, which takes inner back to 0.5 * 0.4 = 0.2. Resolve,
  // asked about the object directly, must agree with what the collected item carries.
  innerGroup.SetEnabled(false);
  EXPECT_FLOAT_EQ(alphaOf("inner"), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::Resolve(inner.gameObject()).alpha, 0.2f);
}

class RaycastTest : public GuiFixture {};  // q = 1: canvas units are pixels from the screen centre

// Front covers x from 50 to 150 and back covers -200 to 200. So x = 100 lies in both, x = -100 in
// back alone and x = 300 in neither, which gives null.
TEST_F(RaycastTest, TopmostTargetUnderThePointWins) {
  GameObject& canvas = MakeCanvas("Canvas");
  Image& back = MakeImage("back", canvas, {0, 0}, {400, 400});
  Image& front = MakeImage("front", canvas, {100, 0}, {100, 100});
  EXPECT_EQ(gui.Raycast(ScreenOf({100, 0})), &front);
  EXPECT_EQ(gui.Raycast(ScreenOf({-100, 0})), &back);
  EXPECT_EQ(gui.Raycast(ScreenOf({300, 0})), nullptr);

  // A graphic that is no raycast target is passed over and the search goes on to the one beneath.
  // It does not stop the pointer there.
  front.SetRaycastTarget(false);
  EXPECT_EQ(gui.Raycast(ScreenOf({100, 0})), &back);
  back.gameObject().SetActive(false);
  EXPECT_EQ(gui.Raycast(ScreenOf({-100, 0})), nullptr);
}

// The flag on overlay's group also covers its child, so both are passed over and back is hit. Once
// the group blocks again, the child wins over overlay because it is drawn later.
TEST_F(RaycastTest, GroupThatDoesNotBlockLetsTapsThroughItsSubtree) {
  GameObject& canvas = MakeCanvas("Canvas");
  Image& back = MakeImage("back", canvas, {0, 0}, {400, 400});
  Image& overlay = MakeImage("overlay", canvas, {0, 0}, {400, 400});
  Image& child = MakeImage("child", overlay.gameObject(), {0, 0}, {50, 50});
  auto& group = overlay.gameObject().AddComponent<CanvasGroup>();
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 0})), &back);
  group.SetBlocksRaycasts(true);
  group.SetAlpha(0.0f);  // invisible still blocks, as a tap blocker does
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 0})), &child);
}

// Hit testing follows the drawing order of the canvases: 5000 lies above 2002 although the loading
// canvas was created first.
TEST_F(RaycastTest, HigherCanvasWinsWhateverTheCreationOrder) {
  GameObject& loading = MakeCanvas("Loading", 5000);
  GameObject& menu = MakeCanvas("Menu", 2002);
  Image& cover = MakeImage("cover", loading, {0, 0}, {200, 200});
  MakeImage("button", menu, {0, 0}, {200, 200});
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 0})), &cover);
}

// The label has the same rect as the button and is drawn over it. It must let the pointer through
// by default, or a caption would take the hit from its button.
TEST_F(RaycastTest, LabelIsNoTargetUnlessAskedAndRotatedRectsHitExactly) {
  GameObject& canvas = MakeCanvas("Canvas");
  Image& button = MakeImage("button", canvas, {0, 0}, {300, 100});
  Label& text = MakeNode("text", button.gameObject(), {0, 0}, {300, 100}).AddComponent<Label>();
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 0})), &button);
  text.SetRaycastTarget(true);
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 0})), &text);

  // The needle is 200 by 10 around (0, 300). Turned by 90 degrees it covers x from -5 to 5 and y
  // from 200 to 400, so (0, 390) is inside and (90, 300) outside. A test against the unturned rect
  // would give the opposite answers.
  Image& needle = MakeImage("needle", canvas, {0, 300}, {200, 10});
  needle.transform().SetLocalRotationZ(90);
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 390})), &needle);  // along the turned long side
  EXPECT_EQ(gui.Raycast(ScreenOf({90, 300})), nullptr);  // where the unturned needle was
}

// Records clicks; optionally destroys its own object on the first.
class ClickCounter : public scene::Component, public IPointerClickHandler {
 public:
  // The count goes up before Destroy, so no member is touched once the object has been given up.
  void OnPointerClick() override {
    ++clicks;
    if (destroySelf) scene::Destroy(gameObject());
  }
  int clicks = 0;
  bool destroySelf = false;
};

// Holds one canvas with a clickable button at the screen centre, covering x from -100 to 100 and y
// from -50 to 50. The tap points in the tests are to be read against these ranges.
class ClickTest : public GuiFixture {
 protected:
  ClickTest() {
    canvas = &MakeCanvas("Canvas");
    button = &MakeImage("button", *canvas, {0, 0}, {200, 100});
    counter = &button->gameObject().AddComponent<ClickCounter>();
  }
  // Only queues the event; the GuiSystem acts on it in the next RunFrame. ScreenOf adds half the
  // screen, so canvas point (10, 10) becomes pixel (550, 970) on the 1080 by 1920 screen.
  void Press(int finger, Vector2 canvasPoint, input::PointerEvent::Kind kind) {
    queue.Push({kind, finger, ScreenOf(canvasPoint), 0.0f});
  }
  // Down and Up go into separate frames, so the GuiSystem has to remember the press from one frame
  // to the next. Different fingers can be given to show that a press belongs to its finger.
  void Tap(Vector2 down, Vector2 up, int downFinger = 0, int upFinger = 0) {
    Press(downFinger, down, input::PointerEvent::Down);
    engine.RunFrame();
    Press(upFinger, up, input::PointerEvent::Up);
    engine.RunFrame();
  }

  // These plain pointers do not notice destruction. Tests that destroy the button take a Ref to
  // the counter beforehand and ask that instead.
  GameObject* canvas;
  Image* button;
  ClickCounter* counter;
};

// The pointer moves 60 units to the left between Down and Up but stays on the button, so the
// movement does not cancel the click.
TEST_F(ClickTest, DownAndUpOnTheButtonClickOnce) {
  Tap({10, 10}, {-50, 20});
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ClickTest, PressOrReleaseElsewhereOrByAnotherFingerIsNoClick) {
  Tap({10, 10}, {500, 500});
  Tap({500, 500}, {10, 10});
  Tap({10, 10}, {10, 10}, 0, 1);
  EXPECT_EQ(counter->clicks, 0);
}

// The release must lead to the same handler as the press. The other button covers y from 250 to
// 350 and the plain image -350 to -250, and the plain image has no handler on itself or above it.
TEST_F(ClickTest, ReleaseOverAnotherButtonOrAPlainGraphicClicksNeither) {
  Image& other = MakeImage("other", *canvas, {0, 300}, {200, 100});
  auto& otherCounter = other.gameObject().AddComponent<ClickCounter>();
  MakeImage("plain", *canvas, {0, -300}, {200, 100});
  Tap({0, 0}, {0, 300});
  Tap({0, 300}, {0, 0});
  Tap({0, 0}, {0, -300});
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_EQ(otherCounter.clicks, 0);
}

// Both points hit the icon, which has no handler of its own. The search then climbs through its
// parents and finds the counter on the button.
TEST_F(ClickTest, HandlerAboveTheHitGraphicHearsTheClick) {
  Image& icon = MakeImage("icon", button->gameObject(), {0, 0}, {40, 40});
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 0})), &icon);
  Tap({0, 0}, {5, 5});
  EXPECT_EQ(counter->clicks, 1);
}

// The group sits on the canvas and so governs the button below it. Not being interactable stops
// the click but not the raycast, so the button still takes the hit and nothing beneath would get
// it.
TEST_F(ClickTest, NonInteractableGroupSwallowsWithoutClicking) {
  auto& group = canvas->AddComponent<CanvasGroup>();
  group.SetInteractable(false);
  Tap({0, 0}, {0, 0});
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 0})), button);
  group.SetInteractable(true);
  Tap({0, 0}, {0, 0});
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ClickTest, HandlerMayDestroyItsOwnObject) {
  counter->destroySelf = true;
  // The Ref must be taken before the tap, because afterwards the counter pointer no longer leads
  // to a live component.
  Ref<ClickCounter> watch(counter);
  Tap({0, 0}, {0, 0});
  EXPECT_FALSE(watch);
  Tap({0, 0}, {0, 0});  // nothing left to hit
  engine.RunFrame();
  EXPECT_EQ(gui.Raycast(ScreenOf({0, 0})), nullptr);
}

// The pressed object vanishes while the GuiSystem still remembers the press. The Up frame has to
// cope with a handler that no longer exists.
TEST_F(ClickTest, DestroyedBetweenDownAndUpIsNoClick) {
  Ref<ClickCounter> watch(counter);
  Press(0, {0, 0}, input::PointerEvent::Down);
  engine.RunFrame();
  scene::Destroy(button->gameObject());
  Press(0, {0, 0}, input::PointerEvent::Up);
  engine.RunFrame();
  EXPECT_FALSE(watch);
}

// A GuiSystem is current only for its own lifetime. Without one, TryCurrent gives null and Current
// throws, and a second one on the same engine is refused. This one is built without an InputQueue,
// so drawing does not depend on input.
TEST(GuiSystemLifetime, OnlyOnePerEngineAndCurrentNamesTheMistake) {
  app::Engine engine(std::make_shared<app::ManualClock>(), app::EngineConfig::Headless(100, 100));
  EXPECT_EQ(GuiSystem::TryCurrent(), nullptr);
  EXPECT_THROW(GuiSystem::Current(), InvalidOperationException);
  {
    GuiSystem gui(engine);
    EXPECT_EQ(&GuiSystem::Current(), &gui);
    EXPECT_THROW(GuiSystem second(engine), InvalidOperationException);
    engine.RunFrame();  // no world, no canvases: nothing to do
  }
  EXPECT_EQ(GuiSystem::TryCurrent(), nullptr);
  engine.RunFrame();  // its Render handler is gone
}

}  // namespace
}  // namespace gui_test
