// The level drag effects over a running level camera on a manual clock of 1/60 s frames: a drag
// state shows on the HUD only once it lasted 0.16 s (10 frames), a shown drag fades the HUD out and
// lets taps through, its end fades it back in, Stop settles everything at once, and the hidden-stuff
// variant also fades the goal previews. Then the preview copies themselves, and last the whole game:
// both level services register the effect over the game screen's content.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camera_fixture.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/ui/screens/game_screen_regular_view_model.h"
#include "game/ui/screens/game_screen_stuff_view_model.h"
#include "game/ui/vm/view_model_service.h"
#include "tests/support/headless_game.h"
#include "tests/support/progress.h"
#include "game/level/camera/level_regular_drag_effect.h"
#include "game/level/camera/level_stuff_drag_effect.h"
#include "game/level/items/level_stuff_item.h"
#include "game/level/svg/svg_manager.h"
#include "platform/base/exceptions.h"
#include "platform/gui/canvas_group.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sorting_group.h"
#include "platform/scene/sprite_renderer.h"

namespace game::camera_test {
namespace {

using platform::Color;
using platform::gui::CanvasGroup;
using platform::scene::GameObject;
using platform::scene::SpriteRenderer;

// A hidden-stuff item as the picture builder leaves it: fill and outline layers on child nodes.
LevelStuffItem& MakeItem(Vector3 position, float rotation) {
  auto& object = GameObject::Create("saw_1");
  object.transform().SetPosition(position);
  object.transform().SetLocalRotationZ(rotation);
  auto& item = object.AddComponent<LevelStuffItem>();
  item.id = 7;
  item.name.text = "item.stuff.tool.saw";
  // Builds one layer node under the item and returns a reference to its renderer, which the caller
  // files as a fill or an outline. Position and angle are local to the item, so turning the item
  // turns its layers with it.
  auto layer = [&](const char* name, Vector3 local, float degrees, Color color, int order) {
    auto& node = GameObject::Create(name, &object.transform());
    node.transform().SetLocalPosition(local);
    node.transform().SetLocalRotationZ(degrees);
    auto& renderer = node.AddComponent<SpriteRenderer>();
    renderer.SetColor(color);
    renderer.SetSortingOrder(order);
    return platform::Ref<SpriteRenderer>(&renderer);
  };
  // The layers differ in offset, angle, colour, order and depth on purpose: a copy that drops or
  // swaps one of these gives a value the copy test can tell apart.
  item.renderers.push_back(layer("fill0", {1.0f, 0.5f, 0.0f}, 30.0f, Color(0.7f, 0.7f, 0.7f, 1.0f), 11));
  item.renderers.push_back(layer("fill1", {-0.5f, 0.0f, 0.0f}, 0.0f, Color(0.7f, 0.3f, 0.2f, 1.0f), 12));
  item.outlines.push_back(layer("line", {0.0f, 0.0f, -0.1f}, 0.0f, Color::White(), 13));
  return item;
}

// Alpha of every layer of a copy, fills first.
std::vector<float> Alphas(const LevelStuffItem& copy) {
  std::vector<float> alphas;
  // A layer that is gone yields -1, an alpha no check here expects, so a lost layer fails the
  // comparison instead of being dereferenced.
  for (const auto& r : copy.renderers) alphas.push_back(r ? r->Color().a : -1.0f);
  for (const auto& r : copy.outlines) alphas.push_back(r ? r->Color().a : -1.0f);
  return alphas;
}

void ExpectAlphas(const LevelStuffItem& copy, float alpha, const std::string& when) {
  for (float a : Alphas(copy)) EXPECT_NEAR(a, alpha, 1e-4f) << when;
}

// Brings a level camera to its running state before each test and sets a HUD beside it: a canvas
// group with one button below it. The effect is left to the test, since some tests need another
// kind or none. It works on raw pointers to the level's drag logic and to the HUD, so the level
// must outlive it.
class DragEffectTest : public CameraFixture {
 protected:
  DragEffectTest() {
    // A picture 40 wide and as tall as the view: the finger can drag it sideways.
    level = std::make_shared<LevelRegularCamera>(controller, Shape(40, 19.2f));
    level->Prepare();
    // Thirty frames are 0.5 s, past the 0.33 s of the start zoom, so the tests begin with the
    // camera at rest under the running loop.
    Step(30);
    level->Start();
    Step();
    auto& content = GameObject::Create("Content");
    hud = &content.AddComponent<CanvasGroup>();
    button = &GameObject::Create("Pause", &content.transform());
  }
  ~DragEffectTest() override {
    // The effect goes first because it listens to the drag logic that belongs to the level. After
    // the table test, the effect held here has been disposed once already, so a second Dispose
    // must do no harm.
    if (effect) effect->Dispose();
    level->Dispose();
  }

  CameraDragLogic& Drag() { return level->DragLogic(); }

  // Replaces the fixture's effect, and the destructor disposes just the one held last; a test that
  // calls this repeatedly has to dispose each earlier effect itself.
  std::shared_ptr<LevelRegularDragEffect> StartRegular() {
    effect = std::make_shared<LevelRegularDragEffect>(&Drag(), hud);
    effect->Start();
    return effect;
  }

  // What a tap on the pause button under the HUD would meet.
  platform::gui::GroupState AtButton() const { return CanvasGroup::Resolve(*button); }

  // Alpha and the two flags are checked separately because they do not change together: the flags
  // switch when a wait ends, while the alpha is still on its way.
  void ExpectHudShown(const std::string& when) {
    EXPECT_FLOAT_EQ(hud->Alpha(), 1.0f) << when;
    EXPECT_TRUE(AtButton().interactable) << when;
    EXPECT_TRUE(AtButton().blocksRaycasts) << when;
  }

  std::shared_ptr<LevelRegularCamera> level;
  std::shared_ptr<LevelRegularDragEffect> effect;
  CanvasGroup* hud = nullptr;
  GameObject* button = nullptr;
};

// The release comes long before the tenth frame and starts a wait of its own. When that one ends
// the HUD is already shown, so the sixty frames must show no change at all.
TEST_F(DragEffectTest, ATapRaisesTheDragStateButNeverTouchesTheHud) {
  StartRegular();
  std::vector<bool> states;
  platform::ScopedConnection c = Drag().OnDragChanged.Subscribe([&](bool on) { states.push_back(on); });
  Down(0, {500, 900});
  Step();
  Up(0, {500, 900});
  for (int i = 0; i < 60; ++i) {
    Step();
    ExpectHudShown("frame " + std::to_string(i));
  }
  EXPECT_EQ(states, (std::vector<bool>{true, false})) << "the tap really went through the drag logic";
}

TEST_F(DragEffectTest, ALongDragFadesTheHudOutLetsTapsThroughAndItsEndFadesItBackIn) {
  StartRegular();
  Vector2 finger{500, 900};
  Down(0, finger);
  Step();  // the drag logic raises dragging in this frame
  // Nine frames after the drag was raised make 0.15 s, just short of the wait. The finger keeps
  // moving 10 px a frame, 0.9 units in all, well inside the picture's sideways room.
  for (int i = 0; i < 9; ++i) {
    finger += Vector2{10, 0};
    Move(0, finger);
    Step();
  }
  ExpectHudShown("0.15 s into the drag");
  // The tenth frame brings the time to 0.167 s and ends the wait. The flags drop at the start of
  // the fade, so taps pass through a HUD that is still partly visible.
  Step();
  EXPECT_FALSE(AtButton().interactable);
  EXPECT_FALSE(AtButton().blocksRaycasts) << "taps over the HUD now reach the picture";
  Step(5);
  EXPECT_GT(hud->Alpha(), 0.0f);
  EXPECT_LT(hud->Alpha(), 1.0f);
  // Together with the five frames before, this makes 13 frames or 0.217 s, enough for a fade of
  // 0.2 s, which needs 12.
  Step(8);
  EXPECT_FLOAT_EQ(hud->Alpha(), 0.0f) << "0.2 s after the wait";
  EXPECT_TRUE(effect->IsDragging());
  EXPECT_FALSE(effect->IsWaiting());

  // The lifted finger still counts in the frame of its up, so the drag ends a frame or two later.
  Up(0, finger);
  // The loop is bounded so that a drag that fails to end stops at the assertion below and does not
  // hang the test.
  for (int i = 0; i < 3 && effect->IsDragging(); ++i) Step();
  ASSERT_FALSE(effect->IsDragging());
  Step(9);
  EXPECT_FLOAT_EQ(hud->Alpha(), 0.0f) << "the end of the drag waits too";
  EXPECT_FALSE(AtButton().blocksRaycasts);
  // Tenth frame of the second wait: the buttons work again from the start of the fade in, long
  // before the HUD is fully visible.
  Step();
  EXPECT_TRUE(AtButton().interactable);
  EXPECT_TRUE(AtButton().blocksRaycasts);
  Step(30);
  EXPECT_GT(hud->Alpha(), 0.2f);
  EXPECT_LT(hud->Alpha(), 1.0f) << "0.5 s into a fade of 0.66 s";
  // 30 + 12 = 42 frames are 0.7 s, past the 0.66 s of the fade in.
  Step(12);
  EXPECT_FLOAT_EQ(hud->Alpha(), 1.0f);
}

// Drag states raised between frames, each followed by a number of frames; then a second of quiet.
// The rows list the frames (counted from the first) in which the HUD switched its raycasts.
TEST_F(DragEffectTest, OnlyADragStateThatLasts0_16SecondsReachesTheHud) {
  struct Row {
    const char* name;
    std::vector<std::pair<bool, int>> script;
    std::vector<std::pair<int, bool>> switches;
  };
  // A state takes effect ten frames after it was raised, unless another one replaces it first. In
  // the second row the last true is raised after 5 + 5 frames, so the switch falls on frame 20. In
  // the third the HUD goes at frame 10, and the release at 15 is overtaken at 20, before its wait
  // would end at 25. In the fourth nothing overtakes it, so the HUD is back at 25. The tap's
  // release ends its wait over a HUD that already blocks, which is no switch.
  const Row rows[] = {
      {"tap", {{true, 1}, {false, 0}}, {}},
      {"each change restarts the wait", {{true, 5}, {false, 5}, {true, 0}}, {{20, false}}},
      {"a short release inside a drag never shows", {{true, 15}, {false, 5}, {true, 0}}, {{10, false}}},
      {"drag and release", {{true, 15}, {false, 0}}, {{10, false}, {25, true}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartRegular();
    std::vector<std::pair<int, bool>> switches;
    bool blocks = hud->BlocksRaycasts();
    int frame = 0;
    auto stepOne = [&] {
      Step();
      ++frame;
      // Records changes and not states, so a wait that ends in the state the HUD already has
      // leaves no entry.
      if (hud->BlocksRaycasts() != blocks) {
        blocks = hud->BlocksRaycasts();
        switches.emplace_back(frame, blocks);
      }
    };
    for (const auto& [state, frames] : row.script) {
      // Raises the event directly, without fingers. The state then begins exactly between two
      // frames, and the frame numbers do not depend on how the input queue times an up.
      Drag().OnDragChanged.Raise(state);
      for (int i = 0; i < frames; ++i) stepOne();
    }
    for (int i = 0; i < 60; ++i) stepOne();
    EXPECT_EQ(switches, row.switches);
    effect->Dispose();
    // The second and third rows end with the HUD hidden. It is shown again by hand, after the
    // dispose, because the next row takes its starting raycast state from it.
    hud->SetAlpha(1.0f);
    hud->SetBlocksRaycasts(true);
    hud->SetInteractable(true);
  }
}

TEST_F(DragEffectTest, StopDuringTheWaitCancelsItAndStopsListeningUntilTheNextStart) {
  StartRegular();
  Drag().OnDragChanged.Raise(true);
  // Half of the ten frames the wait needs, so Stop meets a wait that is still open.
  Step(5);
  EXPECT_TRUE(effect->IsWaiting());
  effect->Stop();
  EXPECT_FALSE(effect->IsWaiting());
  EXPECT_FALSE(effect->IsListening());
  Step(30);
  ExpectHudShown("the cancelled wait never ends");

  Drag().OnDragChanged.Raise(true);
  Step(30);
  ExpectHudShown("a stopped effect does not listen");

  effect->Start();
  Drag().OnDragChanged.Raise(true);
  // One frame more than the wait needs. The flag is checked and not the alpha, which is still near
  // the start of its fade.
  Step(11);
  EXPECT_FALSE(AtButton().blocksRaycasts) << "started again, it listens again";
}

TEST_F(DragEffectTest, StopDuringAFadeOutLeavesTheHudHiddenAndNonInteractive) {
  StartRegular();
  Drag().OnDragChanged.Raise(true);
  // Ten frames of waiting and three of the twelve frames of fading, so Stop meets the HUD half
  // way.
  Step(13);
  ASSERT_GT(hud->Alpha(), 0.0f);
  ASSERT_LT(hud->Alpha(), 1.0f);
  effect->Stop();
  EXPECT_FLOAT_EQ(hud->Alpha(), 0.0f) << "completed at once";
  EXPECT_FALSE(AtButton().interactable);
  EXPECT_FALSE(AtButton().blocksRaycasts);
  // The effect no longer listens, so this release starts no fade in. Whoever stops an effect
  // during a drag has to expect a HUD that stays hidden.
  Drag().OnDragChanged.Raise(false);
  Step(60);
  EXPECT_FLOAT_EQ(hud->Alpha(), 0.0f) << "nothing brings it back";
}

TEST_F(DragEffectTest, AGoneHudOrAGoneEffectEndsTheWaitQuietly) {
  StartRegular();
  Drag().OnDragChanged.Raise(true);
  Step(3);
  // Seven frames of the wait are left when the HUD goes. Its end, the release after it and the
  // final Stop all run against a destroyed group.
  platform::scene::Destroy(hud->gameObject());
  Step(20);  // the wait ends over a HUD that is gone
  Drag().OnDragChanged.Raise(false);
  Step(20);
  effect->Stop();

  auto& content = GameObject::Create("Content2");
  // The old group and its button were destroyed above, so both fixture pointers must be set anew
  // before ExpectHudShown reads them.
  hud = &content.AddComponent<CanvasGroup>();
  button = &GameObject::Create("Pause", &content.transform());
  // Kept out of the effect member on purpose: the reset below then drops the last owner in the
  // middle of the wait, with neither Stop nor Dispose called before it.
  auto shortLived = std::make_shared<LevelRegularDragEffect>(&Drag(), hud);
  shortLived->Start();
  Drag().OnDragChanged.Raise(true);
  Step(3);
  shortLived.reset();
  Step(20);
  ExpectHudShown("the effect went before its wait ended");
}

TEST_F(DragEffectTest, TheStuffEffectHidesThePreviewsWhileDraggingAndStopHidesThem) {
  auto svg = std::make_shared<SVGManager>();
  LevelStuffItem& item = MakeItem({3, 2, 0}, 0.0f);
  auto& icon = GameObject::Create("Icon");
  LevelStuffItem& copy = svg->AddSVGImage(item, icon.transform());
  auto stuff = std::make_shared<LevelStuffDragEffect>(&Drag(), hud, svg);
  // Handing it to the fixture as the base type lets the destructor dispose it, even when an
  // assertion ends the test early.
  effect = stuff;
  stuff->Start();

  Drag().OnDragChanged.Raise(true);
  Step(9);
  ExpectAlphas(copy, 1.0f, "before the wait ends");
  // One frame ends the wait, then ten frames or 0.167 s cover the previews' fade of 0.16 s. The
  // HUD takes 0.2 s, so it needs the three further frames below before its alpha can be checked.
  Step(1 + 10);
  ExpectAlphas(copy, 0.0f, "0.16 s after the wait");
  Step(3);
  EXPECT_FLOAT_EQ(hud->Alpha(), 0.0f) << "the HUD fades as in a regular level";

  Drag().OnDragChanged.Raise(false);
  Step(10);
  // Twenty frames are 0.33 s, half of the 0.66 s fade in; the 25 that follow bring it to 0.75 s
  // and complete it.
  Step(20);
  for (float a : Alphas(copy)) {
    EXPECT_GT(a, 0.2f);
    EXPECT_LT(a, 1.0f);
  }
  Step(25);
  ExpectAlphas(copy, 1.0f, "0.66 s after the end of the drag");
  ExpectAlphas(item, 1.0f, "the item in the picture never fades");

  // Stopping treats the two parts differently: the HUD stays as it was, fully shown, while the
  // previews start a fade out that still needs the ten frames below.
  stuff->Stop();
  ExpectHudShown("the HUD was shown when stopped");
  Step(10);
  ExpectAlphas(copy, 0.0f, "stopping hides the previews");
}

TEST_F(DragEffectTest, MissingArgumentsAreNamed) {
  auto svg = std::make_shared<SVGManager>();
  CameraDragLogic* drag = &Drag();
  // Each case leaves out exactly one argument and keeps the rest valid, so the reported name
  // cannot come from another check.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"CameraDragLogic", [&] { std::make_shared<LevelRegularDragEffect>(nullptr, hud); }},
      {"CanvasGroup", [&] { std::make_shared<LevelRegularDragEffect>(drag, nullptr); }},
      {"CameraDragLogic", [&] { std::make_shared<LevelStuffDragEffect>(nullptr, hud, svg); }},
      {"CanvasGroup", [&] { std::make_shared<LevelStuffDragEffect>(drag, nullptr, svg); }},
      {"SVGManager", [&] { std::make_shared<LevelStuffDragEffect>(drag, hud, nullptr); }},
  };
  for (const auto& [name, make] : cases) {
    try {
      make();
      // Reports the missing throw without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no throw, expected " << name;
    } catch (const platform::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), name);
    }
  }
}

class SVGManagerTest : public CameraFixture {
 protected:
  // As a member of the derived class the manager is destroyed before the fixture's engine layers,
  // so it does not outlive the scene its copies stand in.
  SVGManager svg;
};

TEST_F(SVGManagerTest, ACopyIsAnUntappableUnrotatedGroupOfTheItemsLayersAtTheParentsOrigin) {
  // The item is turned by 45 degrees and the icon by 20 with a scale of 0.01, so a copy that
  // simply took over either transform would fail the checks on rotation and scale.
  LevelStuffItem& item = MakeItem({3, 2, 0}, 45.0f);
  auto& icon = GameObject::Create("Icon");
  icon.transform().SetPosition({-1, 4, 0});
  icon.transform().SetLocalRotationZ(20.0f);
  icon.transform().SetLocalScale({0.01f, 0.01f, 1.0f});

  LevelStuffItem& copy = svg.AddSVGImage(item, icon.transform());
  ASSERT_EQ(svg.SVGs().size(), 1u);
  EXPECT_EQ(svg.SVGs()[0].Get(), &copy);
  EXPECT_EQ(copy.transform().Parent(), &icon.transform());
  EXPECT_NE(&copy, &item);
  EXPECT_EQ(copy.id, 7);
  EXPECT_EQ(copy.name.text, "item.stuff.tool.saw");
  EXPECT_EQ(copy.Collider2D(), nullptr) << "nothing to hit";

  auto* group = copy.gameObject().GetComponent<platform::scene::SortingGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->SortingOrder(), SVGManager::kSortingOrder);
  EXPECT_EQ(copy.transform().LocalScale(), (Vector3{100, 100, 100}));
  EXPECT_EQ(copy.transform().LocalPosition(), Vector3::Zero());
  // The b term would also be zero after a half turn; the positive a rules that out. The local
  // scale of 100 under the icon's 0.01 gives the expected 1.
  const platform::Matrix2D world = copy.transform().WorldMatrix();
  EXPECT_NEAR(world.b, 0.0f, 1e-5f) << "no world rotation";
  EXPECT_GT(world.a, 0.0f);
  EXPECT_NEAR(world.a, 1.0f, 1e-4f) << "a hundred canvas units of a hundredth each";

  // Every layer keeps its place in the item, its colour and its order.
  ASSERT_EQ(copy.renderers.size(), 2u);
  ASSERT_EQ(copy.outlines.size(), 1u);
  const std::pair<const SpriteRenderer*, const SpriteRenderer*> layers[] = {
      {item.renderers[0].Get(), copy.renderers[0].Get()},
      {item.renderers[1].Get(), copy.renderers[1].Get()},
      {item.outlines[0].Get(), copy.outlines[0].Get()},
  };
  for (const auto& [source, layer] : layers) {
    ASSERT_NE(layer, nullptr);
    EXPECT_NE(layer, source);
    EXPECT_TRUE(layer->transform().IsChildOf(copy.transform()));
    // Compares the point one unit along the layer's own x axis, not its origin, so a lost angle
    // shows too. For fill0, at (1, 0.5) and turned by 30 degrees, the point lies at (1.866, 1.0)
    // in the item; without the turn it would be at (2, 0.5).
    const Vector2 inItem = item.transform().InverseTransformPoint(source->transform().TransformPoint({1, 0}));
    const Vector2 inCopy = copy.transform().InverseTransformPoint(layer->transform().TransformPoint({1, 0}));
    EXPECT_NEAR(inCopy.x, inItem.x, 1e-3f);
    EXPECT_NEAR(inCopy.y, inItem.y, 1e-3f);
    EXPECT_EQ(layer->Color(), source->Color());
    EXPECT_EQ(layer->SortingOrder(), source->SortingOrder());
  }
  // The comparison above is flat, so the outline's depth needs a check of its own.
  EXPECT_NEAR(copy.outlines[0]->transform().LocalPosition().z, -0.1f, 1e-5f);
}

TEST_F(SVGManagerTest, RemovingDestroysAndUnlistsOnlyLiveCopies) {
  LevelStuffItem& item = MakeItem({0, 0, 0}, 0.0f);
  auto& icon = GameObject::Create("Icon");
  platform::Ref<LevelStuffItem> first(&svg.AddSVGImage(item, icon.transform()));
  platform::Ref<LevelStuffItem> second(&svg.AddSVGImage(item, icon.transform()));
  platform::Ref<LevelStuffItem> third(&svg.AddSVGImage(item, icon.transform()));

  // Removes the middle one of three, so the checks also show that the others keep their order in
  // the list.
  svg.RemoveSVGImage(second);
  EXPECT_FALSE(second) << "destroyed at once";
  ASSERT_EQ(svg.SVGs().size(), 2u);
  EXPECT_EQ(svg.SVGs()[0], first);
  EXPECT_EQ(svg.SVGs()[1], third);

  // Destroys the copy behind the manager's back. The manager is then handed two dead references,
  // one whose copy it still had listed and one it has already removed.
  platform::scene::Destroy(first->gameObject());
  svg.RemoveSVGImage(first);
  svg.RemoveSVGImage(second);
  ASSERT_EQ(svg.SVGs().size(), 1u) << "copies already gone are ignored, and dropped from the list";
  EXPECT_EQ(svg.SVGs()[0], third);
  svg.HideSVGImages();  // skips the dead entry
  Step(12);
  ExpectAlphas(*third, 0.0f, "the live copy still fades");
  ExpectAlphas(item, 1.0f, "the item itself is untouched");
}

TEST_F(SVGManagerTest, HidingDuringAShowCompletesTheShowThenFadesOut) {
  LevelStuffItem& item = MakeItem({0, 0, 0}, 0.0f);
  auto& icon = GameObject::Create("Icon");
  LevelStuffItem& copy = svg.AddSVGImage(item, icon.transform());
  svg.HideSVGImages();
  Step(12);
  ExpectAlphas(copy, 0.0f, "hidden");

  svg.ShowSVGImages();
  // Ten frames are 0.167 s of the 0.66 s show, so the hide that follows cuts it short well before
  // its end.
  Step(10);
  for (float a : Alphas(copy)) ASSERT_LT(a, 0.9f) << "the show is still running";
  svg.HideSVGImages();
  // Read before another frame is stepped: the jump to 1 belongs to the call itself, and the new
  // fade starts from full alpha and not from the half-shown value.
  ExpectAlphas(copy, 1.0f, "the show completed at once");
  Step(5);
  for (float a : Alphas(copy)) {
    EXPECT_GT(a, 0.0f);
    EXPECT_LT(a, 1.0f);
  }
  Step(6);
  ExpectAlphas(copy, 0.0f, "0.16 s later");
  // Colours other than the alpha stay as they were.
  EXPECT_FLOAT_EQ(copy.renderers[1]->Color().r, 0.7f);
  EXPECT_FLOAT_EQ(copy.renderers[1]->Color().g, 0.3f);
}

// The level services register the drag effect over the running level's camera and the game
// screen's content, for both level kinds.
TEST(DragEffectInGameTest, ADragInARunningLevelFadesTheGameScreensContentAndItsEndBringsItBack) {
  for (const bool stuff : {false, true}) {
    SCOPED_TRACE(stuff ? "hidden-stuff level" : "regular level");
    // A new game for each kind, so neither progress nor registered effects carry over from the
    // first pass to the second.
    testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
    game.Start();
    auto transitions = game.Resolve<TransitionManager>();
    auto gameManager = game.Resolve<GameManager>();
    auto levelManager = game.Resolve<LevelManager>();
    ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); }));
    if (stuff) {
      testing_support::UnlockRooms(game);
      game.Resolve<GameService>()->StartStuffLevel();
    } else {
      game.Resolve<GameFastData>()->LevelNumber()->SetData(2);  // past the first-level tutorial
      game.Resolve<GameService>()->StartRegularLevel();
    }
    ASSERT_TRUE(game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); }));
    // Gameplay can be reached while a transition is still running, so its end is awaited
    // separately before the screen is read.
    ASSERT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));

    CameraDragLogic* drag = nullptr;
    GameScreen* screen = nullptr;
    for (const auto& model : game.Resolve<ViewModelService>()->Registers()) {
      // The extra condition on the level kind keeps the other kind's screen from being picked,
      // should both view models be registered.
      if (auto* regular = dynamic_cast<GameScreenRegularViewModel*>(model.get()); regular && !stuff) {
        screen = regular->ModelView();
      }
      if (auto* hidden = dynamic_cast<GameScreenStuffViewModel*>(model.get()); hidden && stuff) {
        screen = hidden->ModelView();
      }
    }
    if (stuff) {
      // The cast doubles as a check that the service started the kind of level that was asked for.
      auto* level = dynamic_cast<StuffLevel*>(levelManager->CurrentLevel().get());
      ASSERT_NE(level, nullptr);
      drag = &level->StuffPresenter().Camera().DragLogic();
    } else {
      auto* level = dynamic_cast<RegularLevel*>(levelManager->CurrentLevel().get());
      ASSERT_NE(level, nullptr);
      drag = &level->RegularPresenter().Camera().DragLogic();
    }
    ASSERT_NE(screen, nullptr);
    CanvasGroup* content = screen->ContentCanvasGroup();
    ASSERT_NE(content, nullptr);
    EXPECT_FLOAT_EQ(content->Alpha(), 1.0f);

    // The test creates no effect itself, so a reaction of the content proves that starting the
    // level connected one to this drag logic. Thirty frames cover the wait of 10 and the fade out
    // of 12.
    drag->OnDragChanged.Raise(true);
    game.Step(30);
    EXPECT_FLOAT_EQ(content->Alpha(), 0.0f);
    EXPECT_FALSE(content->BlocksRaycasts());
    drag->OnDragChanged.Raise(false);
    // Ten frames of waiting and forty for the 0.66 s fade in leave ten to spare.
    game.Step(60);
    EXPECT_FLOAT_EQ(content->Alpha(), 1.0f);
    EXPECT_TRUE(content->BlocksRaycasts());
    EXPECT_TRUE(content->Interactable());
  }
}

}  // namespace
}  // namespace game::camera_test
