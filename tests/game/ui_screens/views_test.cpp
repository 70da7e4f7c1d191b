// The view containers, the UI root and its canvases, and the view service.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ui/kit/ui_button_component.h"
#include "game/ui/screens/game_screen.h"
#include "game/ui/views/ui_root.h"
#include "game/ui/views/view_dialog_service.h"
#include "game/ui/views/view_service.h"
#include "platform/app/log.h"
#include "platform/gui/canvas.h"
#include "platform/gui/canvas_group.h"
#include "platform/scene/camera.h"
#include "tests/game/ui_screens/ui_screens_fixture.h"

namespace game::ui_screens_test {
namespace {

// The two dialogs differ in nothing but their interface, so a different answer from the view
// service can come only from that type.
class PlainDialog final : public UIViewFade, public IViewDialog {};
class SafeDialog final : public UIViewFade, public ISafeDialog {};

// The canvas group is added before the view, so it is already on the object when the view
// component arrives.
template <typename T>
T& MakeDialog(const char* name, platform::scene::Transform* parent) {
  auto& object = platform::scene::GameObject::Create(name, parent);
  object.AddComponent<platform::gui::CanvasGroup>();
  return object.AddComponent<T>();
}

using ViewContainerTest = UIScreensFixture;

TEST_F(ViewContainerTest, AskingTwiceGivesTheSameLiveViewAndANewOneOnceItIsDisposed) {
  // A second request has to return the same object, hence the comparison of addresses.
  GameScreen& first = screens->GetOrCreateIfNotExist<GameScreen>();
  EXPECT_EQ(&screens->GetOrCreateIfNotExist<GameScreen>(), &first);
  // Made hidden, as the last child of the root, and registered.
  EXPECT_FALSE(first.IsShowing());
  EXPECT_FLOAT_EQ(first.Alpha(), 0.0f);
  auto* root = screens->Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Child(root->ChildCount() - 1), &first.transform());
  EXPECT_EQ(screens->Registers().size(), 1u);

  platform::Ref<GameScreen> gone(&first);
  first.Dispose();
  EXPECT_FALSE(gone.IsAlive());
  EXPECT_TRUE(screens->Registers().empty());
  GameScreen& second = screens->GetOrCreateIfNotExist<GameScreen>();
  // The new view is checked for being alive and not for a new address, since freed memory may be
  // handed out again.
  EXPECT_TRUE(platform::Ref<GameScreen>(&second).IsAlive());
  EXPECT_EQ(screens->Registers().size(), 1u);
}

TEST_F(ViewContainerTest, AViewTypeWithoutATemplateFailsNamingTheType) {
  try {
    // The container was given just the game screen template, so this type has none. The failed
    // request must also leave nothing registered.
    screens->GetOrCreateIfNotExist<EffectCanvas>();
    FAIL() << "expected InvalidOperationException";
  } catch (const platform::InvalidOperationException& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("[ViewContainer] DOESN'T CONTAINS"), std::string::npos) << message;
    EXPECT_NE(message.find("EffectCanvas"), std::string::npos) << message;
  }
  EXPECT_TRUE(screens->Registers().empty());
}

TEST_F(ViewContainerTest, AViewsButtonsPlayTheTapAndItsElementsLeaveWithIt) {
  int taps = 0;
  // A counter stands in for the tap feedback, so the test can tell how often it was asked for.
  elements->SetTapFeedback([&] { ++taps; });
  GameScreen& screen = screens->GetOrCreateIfNotExist<GameScreen>();
  // The new screen brings one observer to the elements service, and its dispose has to take that
  // one away again.
  EXPECT_EQ(elements->ObserverCount(), 1u);
  ASSERT_FALSE(screen.ViewElements().Buttons.empty());
  int pauses = 0;
  auto c = screen.ContentRegular()->OnPauseButtonClicked.Subscribe([&] { ++pauses; });
  // A single raise has to reach two listeners: the tap feedback and the content's own pause
  // signal. Each counter must therefore stand at exactly one.
  screen.ContentRegular()->Pause()->OnButtonClicked.Raise();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(pauses, 1);

  // Created and disposed at once: the container and the elements service are as they were.
  screen.Dispose();
  EXPECT_EQ(elements->ObserverCount(), 0u);
  EXPECT_TRUE(screens->Registers().empty());
}

TEST_F(ViewContainerTest, OnlyAFinishOrRateUsDialogCountsAsSafe) {
  auto dialogs = std::make_shared<ViewDialogService>(createManager);
  ViewService views(dialogs, screens);
  // Initialize gives the dialog container its root, which the dialogs made below need as their
  // parent.
  views.Initialize(*viewBuilder->Root());
  auto& plain = MakeDialog<PlainDialog>("Plain", dialogs->Root());
  auto& safe = MakeDialog<SafeDialog>("Safe", dialogs->Root());
  dialogs->AddView(plain);
  dialogs->AddView(safe);
  // The plain dialog is shown first and alone, which proves that being visible is not enough to
  // count.
  plain.Enable(true);
  EXPECT_FALSE(views.IsSafeViewShowing());
  safe.Enable(true);
  EXPECT_TRUE(views.IsSafeViewShowing());
  // Disposing a dialog that is still showing must end the safe state as well, and it leaves the
  // plain one as the single registered view.
  safe.Dispose();
  EXPECT_FALSE(views.IsSafeViewShowing());
  EXPECT_EQ(dialogs->Registers().size(), 1u);
}

TEST_F(ViewContainerTest, TheUIRootHoldsTheCameraAndTheCanvasesAtTheirOrders) {
  UIRoot* root = viewBuilder->Root();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->CameraController(), nullptr);
  EXPECT_EQ(root->CameraController()->gameObject().Name(), "Main Camera");
  // Five canvases with rising orders. The dynamic canvas, which holds the dialogs' root, has the
  // highest.
  struct Case {
    platform::scene::GameObject* object;
    int order;
  } cases[] = {{&root->ScreensCanvas()->gameObject(), 2002},
               {&root->EffectCanvas()->gameObject(), 2003},
               {&root->HUDCanvas()->gameObject(), 2004},
               {&root->NavigationCanvas()->gameObject(), 2005},
               {&root->DynamicCanvas()->gameObject(), 3003}};
  for (const auto& c : cases) {
    auto* canvas = c.object->GetComponent<platform::gui::Canvas>();
    ASSERT_NE(canvas, nullptr) << c.object->Name();
    EXPECT_EQ(canvas->SortingOrder(), c.order) << c.object->Name();
  }
  // In the menu the tab bar shows; a level switches it off again.
  EXPECT_TRUE(root->NavigationCanvas()->IsShowing());
  viewBuilder->SetStateToGame();
  EXPECT_FALSE(root->NavigationCanvas()->IsShowing());
  // A hidden bar that still blocked raycasts would catch touches meant for the level.
  EXPECT_FALSE(root->NavigationCanvas()->CanvasGroup()->BlocksRaycasts());
}

TEST_F(ViewContainerTest, TheViewServiceRootsTheContainersAndMeasuresTheBannerStrip) {
  auto dialogs = std::make_shared<ViewDialogService>(createManager);
  auto others = std::make_shared<ViewScreenService>(createManager);
  ViewService views(dialogs, others);
  // Without a root there is nothing to measure, so the width is zero until Initialize has run.
  EXPECT_EQ(views.GetBannerRect().width, 0.0f);
  UIRoot& root = *viewBuilder->Root();
  views.Initialize(root);
  EXPECT_EQ(dialogs->Root(), root.DynamicCanvas()->DialogsRoot());
  EXPECT_EQ(others->Root(), root.ScreensCanvas()->ScreenRoot());
  const platform::Rect banner = views.GetBannerRect();
  EXPECT_GT(banner.width, 0.0f);
  EXPECT_GT(banner.height, 0.0f);
  EXPECT_LT(banner.height, banner.width);
  // The rectangle is centred on its own origin: a width of 320 would start at x = -160, and the
  // height works the same way.
  EXPECT_FLOAT_EQ(banner.x, -banner.width / 2.0f);
  EXPECT_FLOAT_EQ(banner.y, -banner.height / 2.0f);
  // A missing container is refused at construction rather than at first use.
  EXPECT_THROW(ViewService(nullptr, others), platform::ArgumentNullException);
}

// Needs no running game, as the match is computed from the aspect alone. Up to 0.75 it is 1, and
// at 1.0 it has dropped to 0.5. The case between lies on a straight line: 0.84375 is 0.375 of the
// way, so 1 - 0.375 * 0.5 = 0.8125.
TEST(DynamicCanvasTest, TheMatchFollowsTheAspectFromWideToTall) {
  struct Case {
    float x;
    float match;
  } cases[] = {{0.5f, 1.0f}, {0.75f, 1.0f}, {0.84375f, 0.8125f}, {1.0f, 0.5f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(DynamicCanvas::MatchFor(c.x), c.match) << c.x;
}

TEST_F(ViewContainerTest, TheDynamicCanvasWarnsOnlyWhenItsMatchChanges) {
  DynamicCanvas& canvas = *viewBuilder->Root()->DynamicCanvas();
  // The capture has to exist before the calls whose messages it counts. It spans all of those up
  // to the check, so a count of one shows that the repeated 0.75 adds no second message.
  platform::LogCapture capture;
  canvas.ApplyMatch(1.0f);  // 9:16, as already set at start-up
  canvas.ApplyMatch(0.75f);
  canvas.ApplyMatch(0.75f);
  EXPECT_EQ(capture.Count("[Dynamic Canvas] Canvas match changed on 1"), 1u);
  EXPECT_FLOAT_EQ(canvas.Scaler()->MatchWidthOrHeight(), 1.0f);
  canvas.ApplyMatch(1.0f);
}

TEST_F(ViewContainerTest, TheScreensCanvasMatchIsWidthHalfOrHeight) {
  ScreensCanvas& canvas = *viewBuilder->Root()->ScreensCanvas();
  // Height and Half each differ from the case before them, so a SetMatch that did nothing could
  // not pass.
  struct Case {
    MatchWithOrHeight match;
    float value;
  } cases[] = {{MatchWithOrHeight::Width, 0.0f}, {MatchWithOrHeight::Height, 1.0f}, {MatchWithOrHeight::Half, 0.5f}};
  for (const auto& c : cases) {
    canvas.SetMatch(c.match);
    EXPECT_FLOAT_EQ(canvas.CanvasScaler()->MatchWidthOrHeight(), c.value);
  }
}

}  // namespace
}  // namespace game::ui_screens_test
