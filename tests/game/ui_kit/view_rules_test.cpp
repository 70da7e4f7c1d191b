// The view state machine of the fade, popup and quart views, as tables of scripted cases.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/ui_kit/ui_kit_fixture.h"

namespace game::ui_kit_test {
namespace {

using platform::scene::GameObject;

// Runs fade, popup and quart views through scripted shows, hides, enables and disposals, and
// checks the state they settle in. The fixture builds a view of the requested kind and counts its
// events, while callbacks write labels into a shared log that shows which of them ran and in what
// order. Scripts step a few frames to land inside an animation, or half a second to let it finish.
// Later tests cover the awaitable forms and views that are disposed, destroyed or dropped while an
// animation runs.
enum class Kind { Fade, Popup, Quart };

std::string KindName(Kind kind) {
  switch (kind) {
    case Kind::Fade:
      return "fade";
    case Kind::Popup:
      return "popup";
    case Kind::Quart:
      return "quart";
  }
  // Reached only by a value outside the enumerators; it gives every path a return.
  return "?";
}

// Holds what the callbacks and event handlers write to. MakeView resets the two counters but not
// the log, so a test that loops over views clears the log itself.
class ViewRulesTest : public KitTest {
 protected:
  // A view component of the kind, on a node with a canvas group and a "Window" child.
  UIViewFade& MakeView(Kind kind) {
    auto& node = GameObject::Create("View");
    node.AddComponent<platform::gui::CanvasGroup>();
    // Popup and quart views scale the child with this name; its transform is kept so tests can
    // read the scale.
    window = &GameObject::Create("Window", &node.transform()).transform();
    UIViewFade* view = nullptr;
    switch (kind) {
      case Kind::Fade:
        view = &node.AddComponent<UIViewFade>();
        break;
      case Kind::Popup:
        view = &node.AddComponent<UIViewPopup>();
        break;
      case Kind::Quart:
        view = &node.AddComponent<UIViewQuart>();
        break;
    }
    // Reset before subscribing, so the counts belong to the newest view.
    showingChanges = 0;
    completions = 0;
    conns += view->OnShowingChanged.Subscribe([this] { ++showingChanges; });
    conns += view->OnProcessCompleted.Subscribe([this] { ++completions; });
    return *view;
  }

  // Makes a callback that appends its label. It captures the fixture, so it must not run after the
  // test is over.
  std::function<void()> Record(std::string what) {
    return [this, what] { log.push_back(what); };
  }

  // Belongs to the newest view; the next MakeView replaces it.
  platform::scene::Transform* window = nullptr;
  int showingChanges = 0;
  int completions = 0;
  std::vector<std::string> log;
  // Declared last so it is destroyed first: the handlers are disconnected before the counters and
  // the log they write to.
  platform::ConnectionBag conns;
};

// One row of the show and hide table. The last argument of the script turns a label into a
// callback that logs it.
struct Case {
  const char* name;
  std::function<void(UIViewFade&, ViewRulesTest&, std::function<std::function<void()>(std::string)>)> script;
  bool showing;
  // Can stay true with nothing moving: Enable(false) in the middle of a show doesn't end the
  // process.
  bool inProcess;
  float alpha;
  // Expected for both Interactable and BlocksRaycasts.
  bool taps;
  std::vector<std::string> log;
  // Counts animations that reached their end; interrupted ones and plain Enable calls add nothing.
  int completions;
};

TEST_F(ViewRulesTest, EveryViewKindFollowsTheShowHideTable) {
  // Long enough for any kind's animation to end.
  constexpr float kAll = 0.5f;
  const std::vector<Case> cases = {
      {"show", [&](UIViewFade& v, ViewRulesTest&, auto rec) { v.Show(rec("shown")); Seconds(kAll); },
       true, false, 1.0f, true, {"shown"}, 1},
      {"show then hide", [&](UIViewFade& v, ViewRulesTest&, auto rec) {
         v.Show(rec("shown")); Seconds(kAll); v.Hide(rec("hidden")); Seconds(kAll); },
       false, false, 0.0f, false, {"shown", "hidden"}, 2},
      {"show during a hide cancels the hide", [&](UIViewFade& v, ViewRulesTest&, auto rec) {
         // Enable(true) shows the view without an animation or a completion, so the single
         // completion comes from the second show. Three frames are 0.05 s, well inside the hide.
         v.Enable(true); v.Hide(rec("hidden")); Frames(3); v.Show(rec("shown")); Seconds(kAll); },
       true, false, 1.0f, true, {"shown"}, 1},
      {"hide during a show replaces it", [&](UIViewFade& v, ViewRulesTest&, auto rec) {
         // The show is cut off, so its callback is lost and only the hide completes.
         v.Show(rec("shown")); Frames(3); v.Hide(rec("hidden")); Seconds(kAll); },
       false, false, 0.0f, false, {"hidden"}, 1},
      {"enable(false) during a show leaves the process running", [&](UIViewFade& v, ViewRulesTest&, auto rec) {
         // Enable stops the animation without running its end step: the callback is dropped, no
         // completion is raised, and the view still reports a process half a second later.
         v.Show(rec("shown")); Frames(3); v.Enable(false); Seconds(kAll); },
       false, true, 0.0f, false, {}, 0},
      {"enable(false) during a show ends with the next animation", [&](UIViewFade& v, ViewRulesTest&, auto rec) {
         // The next show takes over the process left open and ends it normally. The callback lost
         // to Enable doesn't come back.
         v.Show(rec("shown")); Frames(3); v.Enable(false); v.Show(rec("again")); Seconds(kAll); },
       true, false, 1.0f, true, {"again"}, 1},
      {"second show during a show", [&](UIViewFade& v, ViewRulesTest&, auto rec) {
         v.Show(rec("first")); Frames(3); v.Show(rec("second")); Seconds(kAll); },
       true, false, 1.0f, true, {"second"}, 1},
      {"show on a shown view plays again", [&](UIViewFade& v, ViewRulesTest&, auto rec) {
         v.Show(rec("first")); Seconds(kAll); v.Show(rec("second")); Seconds(kAll); },
       true, false, 1.0f, true, {"first", "second"}, 2},
      {"second hide during a hide", [&](UIViewFade& v, ViewRulesTest&, auto rec) {
         // The second hide takes the first one's place, so one callback runs and one completion is
         // raised.
         v.Enable(true); v.Hide(rec("first")); Frames(3); v.Hide(rec("second")); Seconds(kAll); },
       false, false, 0.0f, false, {"second"}, 1},
      {"enable(true)", [&](UIViewFade& v, ViewRulesTest&, auto) { v.Enable(true); Seconds(kAll); },
       true, false, 1.0f, true, {}, 0},
  };
  for (Kind kind : {Kind::Fade, Kind::Popup, Kind::Quart}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(KindName(kind) + ": " + c.name);
      log.clear();
      UIViewFade& view = MakeView(kind);
      c.script(view, *this, [this](std::string what) { return Record(std::move(what)); });
      EXPECT_EQ(view.IsShowing(), c.showing);
      EXPECT_EQ(view.IsInProcess(), c.inProcess);
      EXPECT_FLOAT_EQ(view.Alpha(), c.alpha);
      EXPECT_EQ(view.CanvasGroup()->Interactable(), c.taps);
      EXPECT_EQ(view.CanvasGroup()->BlocksRaycasts(), c.taps);
      EXPECT_EQ(log, c.log);
      EXPECT_EQ(completions, c.completions) << "OnProcessCompleted is raised once per animation that ends";
      if (kind != Kind::Fade && c.completions > 0) {  // Enable leaves the Window as a stop left it
        EXPECT_FLOAT_EQ(window->LocalScale().x, c.showing ? 1.0f : 0.0f);
      }
      // Disposing the view and stepping a frame keeps it out of the next row.
      view.Dispose();
      Frames();
    }
  }
}

TEST_F(ViewRulesTest, EveryShowingWriteRaisesAndTapsStayOnDuringTheHide) {
  UIViewFade& view = MakeView(Kind::Fade);
  view.Enable(true);
  view.Enable(true);
  // The event follows each write of the showing flag, not each change of its value.
  EXPECT_EQ(showingChanges, 2) << "an unchanged value raises too";
  view.Hide(nullptr);
  Frames(3);
  // The flag and the taps stay on through the hide and are switched off at its end, although alpha
  // is already falling.
  EXPECT_TRUE(view.IsShowing());
  EXPECT_TRUE(view.CanvasGroup()->BlocksRaycasts());
  EXPECT_LT(view.Alpha(), 1.0f);
  Seconds(UIViewFade::kHideSeconds);
  // Two enables and the end of the hide; starting the hide raised nothing.
  EXPECT_EQ(showingChanges, 3);
}

TEST_F(ViewRulesTest, ASecondShowDuringAShowStartsFromFullAlpha) {
  UIViewFade& view = MakeView(Kind::Fade);
  view.Show(nullptr);
  Frames(3);
  // Makes sure the first fade is still part way, or the jump below would prove nothing.
  ASSERT_LT(view.Alpha(), 1.0f);
  view.Show(nullptr);
  EXPECT_FLOAT_EQ(view.Alpha(), 1.0f) << "stopping the first fade jumps it to its end";
}

TEST_F(ViewRulesTest, PopupsScaleTheirWindowAndHideFromFullSize) {
  for (Kind kind : {Kind::Popup, Kind::Quart}) {
    SCOPED_TRACE(KindName(kind));
    UIViewFade& view = MakeView(kind);
    view.Show(nullptr);
    // No frame has been stepped: Show itself sets the window to zero before it grows.
    EXPECT_FLOAT_EQ(window->LocalScale().x, 0.0f);
    Frames(3);
    EXPECT_GT(window->LocalScale().x, 0.0f);
    EXPECT_LT(window->LocalScale().x, 1.0f);
    view.Hide(nullptr);
    EXPECT_FLOAT_EQ(window->LocalScale().x, 1.0f) << "the hide starts from scale 1, not the partial scale";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(window->LocalScale().x, 0.0f);
    view.Dispose();
  }
}

TEST_F(ViewRulesTest, TheShowEndsAfterTheKindsDuration) {
  struct Timing {
    Kind kind;
    float seconds;
  };
  for (Timing t : {Timing{Kind::Fade, 0.2f}, Timing{Kind::Popup, 0.35f}, Timing{Kind::Quart, 0.33f}}) {
    SCOPED_TRACE(KindName(t.kind));
    UIViewFade& view = MakeView(t.kind);
    view.Show(nullptr);
    // Stops short of the end, and the four frames below go past it. A fade of 0.2 s is 12 frames,
    // checked at 10 and 14; a quart of 0.33 s is 19.8, checked at 17 and 21.
    Frames(static_cast<int>(t.seconds * 60.0f) - 2);
    EXPECT_TRUE(view.IsInProcess());
    Frames(4);
    EXPECT_FALSE(view.IsInProcess());
    view.Dispose();
  }
}

// One row of the awaitable table; the returned task is checked after half a second of frames.
struct AsyncCase {
  const char* name;
  // Starts the awaitable and interrupts it (or not).
  std::function<platform::async::Task<void>(UIViewFade&)> script;
};

TEST_F(ViewRulesTest, ShowAsyncAndHideAsyncCompleteWhenTheirAnimationEndsOrIsStopped) {
  const std::vector<AsyncCase> cases = {
      {"show ends", [](UIViewFade& v) { return v.ShowAsync(); }},
      {"hide ends", [](UIViewFade& v) { v.Enable(true); return v.HideAsync(); }},
      {"hide interrupted by a show", [](UIViewFade& v) { v.Enable(true); auto t = v.HideAsync(); v.Show(nullptr); return t; }},
      {"show interrupted by a hide", [](UIViewFade& v) { auto t = v.ShowAsync(); v.Hide(nullptr); return t; }},
      {"show interrupted by enable", [](UIViewFade& v) { auto t = v.ShowAsync(); v.Enable(false); return t; }},
      {"hide interrupted by a second hide", [](UIViewFade& v) { v.Enable(true); auto t = v.HideAsync(); v.Hide(nullptr); return t; }},
      {"show cut by dispose", [](UIViewFade& v) { auto t = v.ShowAsync(); v.Dispose(); return t; }},
      {"hide cut by destroying the object", [](UIViewFade& v) {
         // Destroys the node directly instead of going through Dispose, and the pending task must
         // still complete.
         v.Enable(true); auto t = v.HideAsync(); platform::scene::Destroy(v.gameObject()); return t; }},
  };
  for (Kind kind : {Kind::Fade, Kind::Popup, Kind::Quart}) {
    for (const AsyncCase& c : cases) {
      SCOPED_TRACE(KindName(kind) + ": " + c.name);
      UIViewFade& view = MakeView(kind);
      // Some scripts destroy the view, so the reference can't be used after them; this handle
      // tells whether it is still there.
      platform::Ref<UIViewFade> watch(&view);
      auto task = c.script(view);
      Seconds(0.5f);
      // An interrupted animation counts as success: its awaiter gets neither an exception nor a
      // cancellation.
      EXPECT_TRUE(task.IsCompletedSuccessfully()) << "nothing waits for ever";
      if (watch) watch->Dispose();
      Frames();
    }
  }
}

TEST_F(ViewRulesTest, HideAsyncIsStillPendingWhileTheHideRuns) {
  UIViewFade& view = MakeView(Kind::Quart);
  view.Enable(true);
  auto task = view.HideAsync();
  Frames(3);
  // Guards against a task that completes at once, which the table above would accept.
  EXPECT_FALSE(task.IsCompleted());
  Seconds(UIViewQuart::kHideScaleSeconds);
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_FALSE(view.IsShowing());
}

// Awaits a hide and logs the view's state on resuming. Both references are used after the
// suspension, so the view and the log must outlive the task.
platform::async::Task<void> AwaitHide(UIViewFade& view, std::vector<std::string>& log) {
  co_await view.HideAsync();
  // Resumed once the interrupting show has set the view up, never in the middle of it.
  log.push_back(view.IsShowing() && view.IsInProcess() ? "resumed shown" : "resumed other");
}

TEST_F(ViewRulesTest, AnAwaiterOfAnInterruptedHideResumesAfterTheShowThatStoppedIt) {
  UIViewFade& view = MakeView(Kind::Popup);
  view.Enable(true);
  auto task = AwaitHide(view, log);
  Frames(3);
  view.Show(Record("shown"));
  // No frame passes after Show, so the awaiter resumes inside that call. It already sees the view
  // showing and in process.
  EXPECT_EQ(log, (std::vector<std::string>{"resumed shown"}));
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  Seconds(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"resumed shown", "shown"}));
}

TEST_F(ViewRulesTest, TheBaseViewHasNoAwaitableForms) {
  // Implements only the callback forms, so the awaitable calls below reach the base class's own
  // versions.
  struct Bare final : UIView {
    void Enable(bool) override {}
    void Show(Action) override {}
    void Hide(Action) override {}
  };
  auto& bare = GameObject::Create("Bare").AddComponent<Bare>();
  // Thrown by the call itself, not stored in a task that would have to be awaited.
  EXPECT_THROW((void)bare.ShowAsync(), platform::NotSupportedException);
  EXPECT_THROW((void)bare.HideAsync(), platform::NotSupportedException);
}

TEST_F(ViewRulesTest, DisposeRaisesOnDisposedThenDestroysTheObject) {
  UIViewFade& view = MakeView(Kind::Fade);
  // Watches the node, because the view reference can't be used once Dispose has returned.
  platform::Ref<GameObject> node(&view.gameObject());
  int disposed = 0;
  bool aliveWhenRaised = false;
  conns += view.OnDisposed.Subscribe([&](IUIView& v) {
    ++disposed;
    // The view is converted to the interface before comparing, so both sides point to the same
    // base subobject.
    aliveWhenRaised = node.IsAlive() && &v == static_cast<IUIView*>(&view);
  });
  view.Dispose();
  EXPECT_EQ(disposed, 1);
  EXPECT_TRUE(aliveWhenRaised);
  EXPECT_FALSE(node.IsAlive()) << "destroyed at once, not at the end of the frame";
}

// The end action disposes the view whose sequence runs it: the end step goes on over live memory and
// still reaches the subscribers left, and nothing bound to the view runs afterwards.
TEST_F(ViewRulesTest, AViewDisposedInsideItsOwnHideCallbackIsSafe) {
  for (Kind kind : {Kind::Fade, Kind::Popup, Kind::Quart}) {
    SCOPED_TRACE(KindName(kind));
    UIViewFade& view = MakeView(kind);
    view.Enable(true);
    UIViewFade* raw = &view;
    // Captures a copy of the pointer. Dispose runs while the sequence that called it is still on
    // the stack.
    view.Hide([raw] { raw->Dispose(); });
    Seconds(0.5f);
    EXPECT_EQ(completions, 1) << "the end step after the callback still raises";
    Frames(3);  // the memory is freed at the end of the frame; no tween or handler touches it after
  }
}

TEST_F(ViewRulesTest, AViewDestroyedMidAnimationStopsSilently) {
  UIViewFade& view = MakeView(Kind::Quart);
  view.Show(Record("shown"));
  Frames(3);
  platform::scene::Destroy(view.gameObject());
  Seconds(0.5f);
  // Neither the show's callback nor anything after it runs, even though enough time passes for the
  // show to end.
  EXPECT_TRUE(log.empty()) << "the sequence died with its view";
}

TEST_F(ViewRulesTest, AViewHeldByPointerSurvivesDroppingItselfInItsCallback) {
  auto& root = GameObject::Create("CodeView");
  root.AddComponent<platform::gui::CanvasGroup>();
  // Built directly on the node instead of added as a component, so the shared pointer owns it and
  // dropping that pointer can end it while the node lives on.
  auto holder = std::make_shared<UIViewFade>(root);
  int completed = 0;
  conns += holder->OnProcessCompleted.Subscribe([&] { ++completed; });
  holder->Enable(true);
  // Captures the holder by reference, so the test's only pointer is emptied from inside the view's
  // own callback. The completion must still be raised afterwards.
  holder->Hide([&] { holder.reset(); });
  Seconds(0.5f);
  EXPECT_EQ(holder, nullptr);
  EXPECT_EQ(completed, 1);

  // Dropped mid-animation: its sequence dies with it.
  auto& other = GameObject::Create("Other");
  other.AddComponent<platform::gui::CanvasGroup>();
  auto dropped = std::make_shared<UIViewFade>(other);
  bool ran = false;
  dropped->Show([&] { ran = true; });
  Frames(2);
  // Unlike the case above, this happens between frames, so nothing of the show is left to run its
  // callback.
  dropped.reset();
  Seconds(0.5f);
  EXPECT_FALSE(ran);
}

TEST_F(ViewRulesTest, AViewMadeInCodeNeedsACanvasGroup) {
  auto& root = GameObject::Create("NoGroup");
  // The node has no canvas group, and the constructor refuses it at once instead of failing at the
  // first show.
  EXPECT_THROW(UIViewFade{root}, platform::InvalidOperationException);
}

}  // namespace
}  // namespace game::ui_kit_test
