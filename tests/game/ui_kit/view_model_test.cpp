// The view-model lifecycle, the view containers, the view-model registry and UXService.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/economy/ads/ads_condition_service.h"
#include "game/economy/ads/interstitial_service.h"
#include "game/ui/kit/ui_button_component.h"
#include "game/ui/ux/ux_service.h"
#include "tests/game/ui_kit/ui_kit_fixture.h"
#include "tests/support/interstitial_gate.h"

namespace game::ui_kit_test {
namespace {

using platform::scene::GameObject;
using Log = std::vector<std::string>;

// Records every hook it goes through, in order.
template <typename Base>
class Recording : public Base {
 public:
  using Base::Base;
  using Base::CreateView;
  using Base::Initialize;
  using Base::Weak;

  // Counts before forwarding, so the registry tests can tell one initialisation from one per
  // lookup.
  void Initialize() override {
    ++initializes;
    Base::Initialize();
  }

  // Public so that a script can clear it between steps and Mark can add callback names among the
  // hooks, which puts both in one order.
  Log log;
  int initializes = 0;

 protected:
  using ViewType = std::remove_pointer_t<decltype(std::declval<const Base&>().ModelView())>;
  // ViewType is whatever ModelView() points to, so the one template can override GetView for each
  // view class. The entry is written before Base runs, so hooks that Base calls from inside come
  // after it in the log, as in GetView, SubscribeView, OnViewCreated.
  ViewType& GetView() override {
    log.push_back("GetView");
    return Base::GetView();
  }
  void DisposeView() override {
    log.push_back("DisposeView");
    Base::DisposeView();
  }
  void SubscribeView() override {
    log.push_back("SubscribeView");
    Base::SubscribeView();
  }
  void UnSubscribeView() override {
    log.push_back("UnSubscribeView");
    Base::UnSubscribeView();
  }
  // The four notifications from here on only log; unlike the hooks above, they do not forward to
  // Base.
  void OnViewShowingChanged() override { log.push_back("OnViewShowingChanged"); }
  void OnViewProcessCompleted() override { log.push_back("OnViewProcessCompleted"); }
  void OnViewCreated() override { log.push_back("OnViewCreated"); }
  void OnViewDisposed() override { log.push_back("OnViewDisposed"); }
};

// Inject lists the constructor's parameters for the container, so the registry tests can have this
// model built for them. The other tests pass the dialog container in by hand.
class DialogModel : public Recording<ViewModelDialog<TestQuartDialog>> {
 public:
  using Inject = platform::di::Deps<ViewDialogService>;
  explicit DialogModel(std::shared_ptr<ViewDialogService> dialogs) : Recording(std::move(dialogs)) {}
};

class FadeDialogModel : public Recording<ViewModelDialog<TestFadeDialog>> {
 public:
  using Inject = platform::di::Deps<ViewDialogService>;
  explicit FadeDialogModel(std::shared_ptr<ViewDialogService> dialogs) : Recording(std::move(dialogs)) {}
};

// Takes nothing at construction; its view container arrives through Initialize(tabs), which also
// makes the view.
class TabModel : public Recording<ViewModelTab<TestTab>> {};

class WidgetModel : public Recording<ViewModelWidget<TestWidget>> {
 public:
  std::string ProductId() const override { return "starter_pack"; }
  void HideOfferIfShowing() override {}
};

class ViewModelTest : public ContainerTest {
 public:
  // Returns an initialised model that has no view yet and whose disposals are counted. The
  // connection is kept in a single field, so a further call assigns over the one for the previous
  // model. The subscription captures the fixture and not the model, so it does not keep the model
  // alive.
  std::shared_ptr<DialogModel> Model() {
    auto model = std::make_shared<DialogModel>(dialogs);
    model->Initialize();
    disposedConn = model->OnDisposed.Subscribe([this](IViewModel&) { ++disposed; });
    return model;
  }
  // Builds a completion callback that writes its name into the model's log. It captures a weak
  // pointer because the model holds the callback while a show or hide runs, and a shared pointer
  // would then make the model own itself.
  std::function<void()> Mark(std::shared_ptr<DialogModel> model, std::string what) {
    std::weak_ptr<DialogModel> weak = model;
    return [weak, what] {
      if (auto m = weak.lock()) m->log.push_back(what);
    };
  }

  platform::ScopedConnection disposedConn;
  int disposed = 0;
};

// Long enough for a whole show or hide: FramesFor(0.5) is ceil(30) + 2 = 32 frames. The scripts
// that interrupt an animation step only 3 frames, or 0.05 s.
constexpr float kAll = 0.5f;

// One row of the lifecycle table: a script run on a fresh model, then the state expected once it
// returns.
struct LifecycleCase {
  const char* name;
  std::function<void(ViewModelTest&, std::shared_ptr<DialogModel>)> script;
  Log log;                  // the hooks after the script, without the view's showing changes
  bool hasView;
  bool showing;
  // How often OnDisposed was raised during the script.
  int disposed;
};

TEST_F(ViewModelTest, TheViewModelLifecycleFollowsItsTable) {
  // The hooks that building a view goes through. A row that starts with them expects the script to
  // have made a view; a row without them, after a cleared log, expects the existing view to be
  // reused.
  const Log created = {"GetView", "SubscribeView", "OnViewCreated"};
  auto concat = [](Log a, const Log& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const std::vector<LifecycleCase> cases = {
      {"show", [](ViewModelTest& t, auto m) { m->ShowView(t.Mark(m, "shown")); t.Seconds(kAll); },
       concat(created, {"shown", "OnViewProcessCompleted"}), true, true, 0},
      {"enable(false) keeps the view", [](ViewModelTest&, auto m) { m->EnableView(true); m->EnableView(false); },
       created, true, false, 0},
      {"hide destroys the view", [](ViewModelTest& t, auto m) {
         // Clearing the log after the show leaves only the hide's entries to compare. The callback
         // runs before the view is disposed, so it can still reach the view.
         m->ShowView(nullptr); t.Seconds(kAll); m->log.clear(); m->HideView(t.Mark(m, "hidden")); t.Seconds(kAll); },
       {"hidden", "DisposeView", "UnSubscribeView", "OnViewDisposed"}, false, false, 0},
      {"hide without a view creates one to hide", [](ViewModelTest& t, auto m) {
         // No view exists yet, so the log is not cleared and must begin with the creation hooks
         // before those of the hide.
         m->HideView(t.Mark(m, "hidden")); t.Seconds(kAll); },
       concat(created, {"hidden", "DisposeView", "UnSubscribeView", "OnViewDisposed"}), false, false, 0},
      {"hide and dispose", [](ViewModelTest& t, auto m) {
         // Here the callback comes after the view is gone, the reverse of a plain hide. The
         // model's own disposal follows and calls DisposeView and OnViewDisposed a second time,
         // but not UnSubscribeView, since there is no view left to unsubscribe from.
         m->ShowView(nullptr); t.Seconds(kAll); m->log.clear(); m->HideViewAndDispose(t.Mark(m, "done")); t.Seconds(kAll); },
       {"DisposeView", "UnSubscribeView", "OnViewDisposed", "done", "DisposeView", "OnViewDisposed"}, false, false, 1},
      {"a second hide replaces the first", [](ViewModelTest& t, auto m) {
         m->ShowView(nullptr); t.Seconds(kAll); m->log.clear();
         // The second hide arrives 3 frames into the first. The callback "first" is dropped
         // without being called, and the view is disposed once, not once per hide.
         m->HideView(t.Mark(m, "first")); t.Frames(3); m->HideView(t.Mark(m, "second")); t.Seconds(kAll); },
       {"second", "DisposeView", "UnSubscribeView", "OnViewDisposed"}, false, false, 0},
      {"a show during a hide cancels it", [](ViewModelTest& t, auto m) {
         m->ShowView(nullptr); t.Seconds(kAll); m->log.clear();
         // The show takes over the half-hidden view: "hidden" is not logged, nothing is disposed,
         // and no creation hooks appear because the same view is shown again.
         m->HideView(t.Mark(m, "hidden")); t.Frames(3); m->ShowView(t.Mark(m, "shown")); t.Seconds(kAll); },
       {"shown", "OnViewProcessCompleted"}, true, true, 0},
      {"an interrupted hide and dispose never disposes", [](ViewModelTest& t, auto m) {
         m->ShowView(nullptr); t.Seconds(kAll); m->log.clear();
         // The pending disposal must go together with the interrupted hide. If it survived, it
         // would dispose a model whose dialog is back on screen, and the count would be 1 instead
         // of 0.
         m->HideViewAndDispose(t.Mark(m, "done")); t.Frames(3); m->ShowView(nullptr); t.Seconds(kAll); },
       {"OnViewProcessCompleted"}, true, true, 0},
      {"dispose", [](ViewModelTest& t, auto m) { m->ShowView(nullptr); t.Seconds(kAll); m->log.clear(); m->Dispose(); },
       {"DisposeView", "UnSubscribeView", "OnViewDisposed"}, false, false, 1},
  };
  for (const LifecycleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one fixture, and the closing Dispose of the previous row may have raised the
    // count after it was checked.
    disposed = 0;
    auto model = Model();
    c.script(*this, model);
    // Showing changes are left out so that the rows list only the order of hooks and callbacks;
    // the next test counts those changes.
    Log hooks;
    for (const auto& entry : model->log) {
      if (entry != "OnViewShowingChanged") hooks.push_back(entry);
    }
    EXPECT_EQ(hooks, c.log);
    // An ASSERT, because the next check goes through the view pointer.
    ASSERT_EQ(model->View() != nullptr, c.hasView);
    if (c.hasView) {
      EXPECT_EQ(model->View()->IsShowing(), c.showing);
    }
    EXPECT_EQ(disposed, c.disposed);
    EXPECT_EQ(dialogs->Registers().size(), c.hasView ? 1u : 0u) << "the container holds exactly the live views";
    // Removes the view of rows that end with one, so the next row finds the container empty and
    // its count of 1 or 0 holds.
    model->Dispose();
    Frames();
  }
}

TEST_F(ViewModelTest, ShowingChangesReachTheViewModel) {
  auto model = Model();
  model->ShowView(nullptr);
  Seconds(kAll);
  model->HideView(nullptr);
  Seconds(kAll);
  Log showing;
  for (const auto& entry : model->log) {
    if (entry == "OnViewShowingChanged") showing.push_back(entry);
  }
  // Enable(false) at creation comes before the subscription; then the show and the hide's end.
  EXPECT_EQ(showing.size(), 2u);
}

// A tab model is also an ITabViewModel, so a binder that got the pointer adjustment wrong would
// write into the wrong object; the sanitizer reports a call that reaches a freed model.
TEST_F(ViewModelTest, WeakCallbacksReachTheDerivedModelOnlyWhileItLives) {
  auto dialog = Model();
  auto tab = std::make_shared<TabModel>();
  platform::Event<const std::string&> said;
  platform::ScopedConnection toDialog =
      said.Subscribe(dialog->Weak([](DialogModel& m, const std::string& what) { m.log.push_back(what); }));
  platform::ScopedConnection toTab =
      said.Subscribe(tab->Weak([](TabModel& m, const std::string& what) { m.log.push_back(what); }));
  // No view was created, so the logs hold nothing but what the event delivers and can be compared
  // whole.
  said.Raise("before");
  EXPECT_EQ(dialog->log, (Log{"before"}));
  EXPECT_EQ(tab->log, (Log{"before"}));

  std::weak_ptr<TabModel> tabWatch = tab;
  std::weak_ptr<DialogModel> dialogWatch = dialog;
  // These are the last strong pointers. If a wrapper made by Weak held one too, the watches below
  // would not expire.
  tab.reset();
  dialog.reset();
  EXPECT_TRUE(tabWatch.expired()) << "a weak callback must not keep its model alive";
  EXPECT_TRUE(dialogWatch.expired());
  // Both connections are still open, so the raise does reach the wrappers; they have to find their
  // model gone and skip the call.
  said.Raise("after");
}

TEST_F(ViewModelTest, CreatingAViewTwiceIsTheViewError) {
  auto model = Model();
  model->ShowView(nullptr);
  try {
    // ShowView has already made the view, so a direct CreateView must throw instead of replacing
    // it.
    model->CreateView();
    FAIL() << "expected the view error";
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "View Error");
  }
}

// Three rounds of show and hide: every hide, not only the first, destroys its view, and every show
// after it builds and fills a new one.
TEST_F(ViewModelTest, EachHideEndsWithAFreshViewOnTheNextShow) {
  auto model = Model();
  // Holds Refs because they can tell that their object was destroyed. Comparing raw addresses
  // would prove nothing, as a new view may be given the address of an old one.
  std::vector<platform::Ref<TestQuartDialog>> earlier;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    // Limits the count below to this round; otherwise round 2 would find two OnViewCreated
    // entries.
    model->log.clear();
    model->ShowView(nullptr);
    ASSERT_NE(model->ModelView(), nullptr);
    // No frame has been stepped since ShowView, so the view is made and filled inside that call
    // and not on a later frame.
    EXPECT_EQ(std::count(model->log.begin(), model->log.end(), "OnViewCreated"), 1) << "a new view, filled";
    for (const auto& gone : earlier) EXPECT_FALSE(gone.IsAlive());
    platform::Ref<TestQuartDialog> view(model->ModelView());
    Seconds(kAll);
    model->HideView(nullptr);
    Seconds(kAll);
    EXPECT_FALSE(view.IsAlive()) << "the hide destroyed its view";
    EXPECT_EQ(model->ModelView(), nullptr);
    earlier.push_back(view);
  }
}

TEST_F(ViewModelTest, MissingContainersNameTheirType) {
  try {
    // A dialog model gets its container in the constructor and rejects null there. Tab and widget
    // models get theirs in Initialize, so for them the error comes from that call.
    DialogModel model(nullptr);
    FAIL();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_NE(std::string(e.what()).find("ViewDialogService"), std::string::npos) << e.what();
  }
  auto tab = std::make_shared<TabModel>();
  EXPECT_THROW(tab->Initialize(std::shared_ptr<ViewTabService>()), platform::ArgumentNullException);
  auto widget = std::make_shared<WidgetModel>();
  EXPECT_THROW(widget->Initialize(std::shared_ptr<ViewWidgetService>()), platform::ArgumentNullException);
}

TEST_F(ViewModelTest, TabsAndWidgetsMakeTheirViewHiddenAndOnlySwitchIt) {
  auto& root = GameObject::Create("TabsRoot");
  auto tabs = std::make_shared<ViewTabService>(createManager);
  tabs->SetRoot(&root.transform());
  tabs->SetTemplates({Template("tab")});
  auto tab = std::make_shared<TabModel>();
  // Initialize makes the view at once, where a dialog model waits for its first show or hide.
  tab->Initialize(tabs);
  ASSERT_NE(tab->ModelView(), nullptr) << "made at once";
  EXPECT_FALSE(tab->View()->IsShowing());
  EXPECT_FLOAT_EQ(tab->ModelView()->Alpha(), 0.0f);
  // No frame is stepped between Select and the checks, so an animated switch would still have an
  // alpha below 1 here.
  tab->Select();
  EXPECT_TRUE(tab->View()->IsShowing());
  EXPECT_FLOAT_EQ(tab->ModelView()->Alpha(), 1.0f) << "no animation";
  platform::Ref<TestTab> view(tab->ModelView());
  tab->Deselect();
  tab->Select();
  EXPECT_EQ(tab->ModelView(), view.Get()) << "the view stays between switches";
  // Disposing is what ends the view, as Deselect only hid it. The tab container must drop its
  // entry in the same call.
  tab->Dispose();
  EXPECT_FALSE(view.IsAlive());
  EXPECT_TRUE(tabs->Registers().empty());

  auto widgets = std::make_shared<ViewWidgetService>(createManager);
  widgets->SetRoot(&root.transform());
  widgets->SetTemplates({Template("widget")});
  auto widget = std::make_shared<WidgetModel>();
  widget->Initialize(widgets);
  ASSERT_NE(widget->ModelView(), nullptr);
  EXPECT_FALSE(widget->View()->IsShowing());
  widget->SetTimerTextIfHas("1:00");  // the base has no timer
  EXPECT_EQ(widget->ProductId(), "starter_pack");
  widget->Dispose();
  EXPECT_TRUE(widgets->Registers().empty());
}

using ContainerRulesTest = ContainerTest;

TEST_F(ContainerRulesTest, ContainersReuseTheLiveViewAndMakeNewOnesAboveTheOld) {
  auto& quart = dialogs->GetOrCreateIfNotExist<TestQuartDialog>();
  EXPECT_EQ(&dialogs->GetOrCreateIfNotExist<TestQuartDialog>(), &quart);
  // A new view starts fully off: not showing, transparent and letting raycasts through, so it
  // cannot block input before it is enabled.
  EXPECT_FALSE(quart.IsShowing()) << "made disabled";
  EXPECT_FLOAT_EQ(quart.Alpha(), 0.0f);
  EXPECT_FALSE(quart.CanvasGroup()->BlocksRaycasts());

  auto& fade = dialogs->GetOrCreateIfNotExist<TestFadeDialog>();
  ASSERT_EQ(dialogsRoot.transform().ChildCount(), 2u);
  EXPECT_EQ(dialogsRoot.transform().Child(1), &fade.transform()) << "the last child draws above";

  // Only the fade dialog is enabled, so disposing it leaves everything hidden while the quart
  // dialog stays registered, hence the count of 1.
  fade.Enable(true);
  EXPECT_FALSE(dialogs->IsAllHided());
  fade.Dispose();
  EXPECT_TRUE(dialogs->IsAllHided());
  EXPECT_EQ(dialogs->Registers().size(), 1u);
  EXPECT_NE(&dialogs->GetOrCreateIfNotExist<TestFadeDialog>(), &fade);
}

TEST_F(ContainerRulesTest, AViewDestroyedWithItsRootLeavesTheRegistry) {
  auto& root = GameObject::Create("Other");
  dialogs->SetRoot(&root.transform());
  dialogs->GetOrCreateIfNotExist<TestFadeDialog>();
  // The view goes down as a child of its root, without a Dispose call of its own. The container
  // has to notice this, or it would hand out a destroyed view on the next request.
  Destroy(root);
  EXPECT_TRUE(dialogs->Registers().empty());
}

TEST_F(ContainerRulesTest, AViewTypeWithoutATemplateIsNamedInTheError) {
  try {
    // SetTemplates replaces the list and does not add to it: the fixture had set fade and quart,
    // and after this call quart is no longer found.
    dialogs->SetTemplates({Template("fade_dialog")});
    dialogs->GetOrCreateIfNotExist<TestQuartDialog>();
    FAIL();
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "[ViewContainer] DOESN'T CONTAINS game::ui_kit_test::TestQuartDialog ERROR");
  }
}

TEST_F(ContainerRulesTest, TemplateButtonsReadTheirFields) {
  auto& quart = dialogs->GetOrCreateIfNotExist<TestQuartDialog>();
  auto* button = quart.gameObject().GetComponentInChildren<UIButtonComponent>(true);
  ASSERT_NE(button, nullptr);
  EXPECT_FLOAT_EQ(button->ScaleMultiply(), 0.9f);
  EXPECT_FLOAT_EQ(button->EndScale().x, 0.9f);
  EXPECT_EQ(quart.Window(), button->transform().Parent()) << "the child named Window";
}

// The service is resolved after the base constructor has built the container, and it uses the
// fixture's runtime list, which a test can fill before calling Initialize.
class RegistryTest : public ContainerTest {
 protected:
  std::shared_ptr<ViewModelService> service = container.Resolve<ViewModelService>();
};

TEST_F(RegistryTest, GetOrCreateReturnsTheRegisteredOneAndInitialisesOnce) {
  auto first = service->GetOrCreateIfNotExist<DialogModel>();
  auto again = service->GetOrCreateIfNotExist<DialogModel>();
  EXPECT_EQ(first, again);
  EXPECT_EQ(first->initializes, 1);
  EXPECT_EQ(first->View(), nullptr) << "no view yet";

  // The model has no view, so this makes one just to hide it and then disposes the model, which
  // takes it out of the registry.
  first->HideViewAndDispose(nullptr);
  Seconds(kAll);
  auto fresh = service->GetOrCreateIfNotExist<DialogModel>();
  // The old model is still held by first, so a different address really means a new object.
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->initializes, 1);
}

TEST_F(RegistryTest, CreateAndShowOfAnOpenDialogShowsItAgain) {
  auto model = service->CreateAndShowIfNotExist<DialogModel>(nullptr);
  Seconds(kAll);
  auto* view = model->View();
  EXPECT_EQ(service->CreateAndShowIfNotExist<DialogModel>(nullptr), model);
  EXPECT_EQ(model->View(), view);
  // The first show had finished after kAll, so a view in process again means that the second call
  // started another show.
  EXPECT_TRUE(view->IsInProcess()) << "the show plays again";
  EXPECT_EQ(service->Registers().size(), 1u);
}

TEST_F(RegistryTest, InitializeCreatesTheRuntimeListInOrderWithoutLookUp) {
  runtime->types = {ViewModelType::Of<FadeDialogModel>(), ViewModelType::Of<DialogModel>()};
  service->Initialize();
  ASSERT_EQ(service->Registers().size(), 2u);
  EXPECT_NE(std::dynamic_pointer_cast<FadeDialogModel>(service->Registers()[0]), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<DialogModel>(service->Registers()[1]), nullptr);
  // A DialogModel is already registered. Create adds a second one beside it and initialises it,
  // where GetOrCreateIfNotExist would have returned the first.
  auto extra = service->Create(ViewModelType::Of<DialogModel>());
  EXPECT_EQ(service->Registers().size(), 3u) << "Create never looks up";
  EXPECT_EQ(std::dynamic_pointer_cast<DialogModel>(extra)->initializes, 1);
}

TEST_F(RegistryTest, ShutDownDisposesEveryViewModelWhileDisposalsUnregister) {
  auto a = service->CreateAndShowIfNotExist<DialogModel>(nullptr);
  auto b = service->CreateAndShowIfNotExist<FadeDialogModel>(nullptr);
  Seconds(kAll);
  // Each disposed model removes itself from the list that is being worked through. With two
  // entries, a loop upset by that removal would skip one and leave it registered with its view
  // open.
  service->Dispose();
  EXPECT_TRUE(service->Registers().empty());
  EXPECT_EQ(a->View(), nullptr);
  EXPECT_EQ(b->View(), nullptr);
  EXPECT_TRUE(dialogs->Registers().empty());
}

TEST_F(RegistryTest, AViewModelDroppedInsideItsOwnHideIsSafe) {
  std::weak_ptr<DialogModel> weak;
  {
    auto model = service->CreateAndShowIfNotExist<DialogModel>(nullptr);
    weak = model;
    Seconds(kAll);
    // The hide has only begun when the local pointer goes out of scope, so the rest of it,
    // including the model's disposal, runs without the test owning the model.
    model->HideViewAndDispose(nullptr);
  }
  Seconds(kAll);
  Frames(2);
  EXPECT_TRUE(service->Registers().empty());
  service->GetOrCreateIfNotExist<FadeDialogModel>();  // lets the registry let go of what it kept
  EXPECT_TRUE(weak.expired()) << "freed once nothing runs on it";
}

// gate must stay declared before ux: members are built in declaration order, and the UXService
// constructor is given the gate's services.
class UXServiceTest : public RegistryTest {
 protected:
  testing_support::InterstitialGate gate;
  UXService ux{service, gate.service, gate.conditions};
};

// The dialogs UXService opens are exercised over the whole game in tests/game/dialogs.

TEST_F(UXServiceTest, MissingCollaboratorsAreNamed) {
  EXPECT_THROW(UXService(nullptr, gate.service, gate.conditions),
               platform::ArgumentNullException);
  // The null argument is the runtime list; the object factory passed next to it is valid, so the
  // error can only come from the list.
  EXPECT_THROW(ViewModelService(nullptr, createManager), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game::ui_kit_test
