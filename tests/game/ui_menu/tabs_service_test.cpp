// The tab model's switching rules over recording buttons and tab view models.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app/installers/create_manager_installer.h"
#include "game/ui/menu/tabs_service.h"
#include "platform/content/content_store.h"
#include "platform/di/container.h"
#include "tests/support/engine_layers.h"

namespace game::ui_menu_test {
namespace {

// Runs TabsService over fake buttons and tab view models that write their calls into one shared
// log, so the order between a button and its view model can be compared. A click goes from the
// button's OnButtonClicked event into the service, which either refuses it or deselects the old
// tab, selects the new one and raises OnTabChanged. The fixture collects the raised ids separately
// from the log. Build sets up the usual five tabs, while the initialization test makes its own two
// so that it can see the log from the start.
class RecordingButton final : public IViewTabButton {
 public:
  RecordingButton(std::string name, std::vector<std::string>& log, bool active, bool locked)
      : _name(std::move(name)), _log(log), _active(active), _locked(locked) {}
  bool IsActive() const override { return _active; }
  bool IsLocked() const override { return _locked; }
  void Select() override {
    // A locked button ignores both Select and Deselect and logs nothing, so its active flag stays
    // as it was.
    if (_locked) return;
    _active = true;
    _log.push_back(_name + ".select");
  }
  void Deselect() override {
    if (_locked) return;
    _active = false;
    _log.push_back(_name + ".deselect");
  }
  void Lock() override { _locked = true; }
  void Unlock() override { _locked = false; }
  // Raised even when the button is locked or active: refusing such a click is left to the service,
  // which is what the tests check.
  void Click() { OnButtonClicked.Raise(*this); }

 private:
  std::string _name;
  std::vector<std::string>& _log;
  bool _active;
  bool _locked;
};

class RecordingTabModel : public ITabViewModel {
 public:
  RecordingTabModel(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
  void Initialize(std::shared_ptr<ViewTabService> container) override {
    // The suffix makes a null container visible. The expected log has the plain form, so every
    // model has to be given a real one.
    _log.push_back(_name + ".initialize" + (container ? "" : "(null)"));
  }
  void CompleteInitialize() override { _log.push_back(_name + ".complete"); }
  void Select() override { _log.push_back(_name + ".vm_select"); }
  void Deselect() override { _log.push_back(_name + ".vm_deselect"); }

 private:
  std::string _name;
  std::vector<std::string>& _log;
};
// The three models differ only in type, which is what SelectTab and GetTabViewModel search by.
class MarketModel final : public RecordingTabModel {
  using RecordingTabModel::RecordingTabModel;
};
class RegularModel final : public RecordingTabModel {
  using RecordingTabModel::RecordingTabModel;
};
class StuffModel final : public RecordingTabModel {
  using RecordingTabModel::RecordingTabModel;
};

class TabsServiceTest : public ::testing::Test {
 protected:
  TabsServiceTest() {
    // The path is joined to the macro at compile time, so HIDEAWAY_SOURCE_DIR must be a string
    // literal.
    container.Bind<platform::content::ContentStore>().FromInstance(
        std::make_shared<platform::content::ContentStore>(HIDEAWAY_SOURCE_DIR "/content"));
    container.Install<CreateManagerInstaller>();
    container.Build();
    tabs = std::make_shared<TabsService>(container.Resolve<CreateManager>());
    changed = tabs->OnTabChanged.Subscribe([this](Tab& tab) { raised.push_back(tab.Id()); });
  }

  // blank, market, regular (active), blank, rooms (locked when asked), regular selected at start.
  void Build(bool roomsLocked) {
    const char* names[] = {"blank0", "market", "regular", "blank3", "stuff"};
    for (int i = 0; i < 5; ++i) {
      // Index 2 starts active to agree with the start index given to Initialize below.
      buttons.push_back(std::make_unique<RecordingButton>(names[i], log, i == 2, i == 4 && roomsLocked));
    }
    market = std::make_shared<MarketModel>("market", log);
    regular = std::make_shared<RegularModel>("regular", log);
    stuff = std::make_shared<StuffModel>("stuff", log);
    // The tabs get plain pointers while the fixture's vector owns the buttons. Each button has its
    // own allocation, so growth of the vector does not move it.
    tabs->Initialize(nullptr,
                     {std::make_shared<BlankTab>(buttons[0].get()), std::make_shared<MarketTab>(market, buttons[1].get()),
                      std::make_shared<RegularTab>(regular, buttons[2].get()), std::make_shared<BlankTab>(buttons[3].get()),
                      std::make_shared<StuffTab>(stuff, buttons[4].get())},
                     2);
    // Drops the entries of the initialization, leaving only what a click causes.
    log.clear();
  }
  // Asks the tabs themselves instead of the raised ids. A blank tab answers "-", whereas "none"
  // means that no tab is active.
  std::string Active() const {
    for (const auto& tab : tabs->Tabs()) {
      if (tab->IsActive()) return tab->Id();
    }
    return "none";
  }

  testing_support::EngineLayers layers;
  platform::di::Container container;
  std::shared_ptr<TabsService> tabs;
  std::vector<std::string> log;
  std::vector<std::string> raised;
  std::vector<std::unique_ptr<RecordingButton>> buttons;
  std::shared_ptr<MarketModel> market;
  std::shared_ptr<RegularModel> regular;
  std::shared_ptr<StuffModel> stuff;
  // Declared last and so destroyed first, which ends the subscription before the vector its
  // handler writes to is gone.
  platform::ScopedConnection changed;
};

TEST_F(TabsServiceTest, InitializeMakesTheViewsSelectsTheStartTabThenCompletesWithoutAnEvent) {
  buttons.push_back(std::make_unique<RecordingButton>("a", log, false, false));
  buttons.push_back(std::make_unique<RecordingButton>("b", log, true, false));
  market = std::make_shared<MarketModel>("market", log);
  regular = std::make_shared<RegularModel>("regular", log);
  tabs->Initialize(nullptr, {std::make_shared<MarketTab>(market, buttons[0].get()),
                             std::make_shared<RegularTab>(regular, buttons[1].get())},
                   1);
  // Three passes over the tabs: all are initialized, then each is selected or deselected, then all
  // are completed. Within the middle pass the view model goes before its button.
  const std::vector<std::string> expected{"market.initialize", "regular.initialize", "market.vm_deselect", "a.deselect",
                                          "regular.vm_select", "b.select", "market.complete", "regular.complete"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(tabs->CurrentTab(), nullptr);
  EXPECT_TRUE(raised.empty());
}

// One click on the five tabs of Build. An empty raised list means that the click must be refused.
struct ClickCase {
  const char* name;
  bool roomsLocked;
  int clicked;
  std::vector<std::string> raised;  // OnTabChanged ids
  const char* activeAfter;
};

class TabClickRules : public TabsServiceTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TabClickRules, AClickSwapsOnlyToAnUnlockedInactiveTab) {
  const ClickCase& c = GetParam();
  Build(c.roomsLocked);
  buttons[static_cast<size_t>(c.clicked)]->Click();
  EXPECT_EQ(raised, c.raised);
  EXPECT_EQ(Active(), c.activeAfter);
  if (!c.raised.empty()) {
    ASSERT_NE(tabs->CurrentTab(), nullptr);
    EXPECT_EQ(tabs->CurrentTab()->Id(), c.raised.back());
  } else {
    // A refused click leaves CurrentTab null, as after Initialize, and touches no button or view
    // model even for a moment.
    EXPECT_EQ(tabs->CurrentTab(), nullptr);
    EXPECT_TRUE(log.empty());
  }
}

// The blank case shows that a tab without a view model can still become active once its button is
// unlocked; the event then carries the id "-".
INSTANTIATE_TEST_SUITE_P(
    Cases, TabClickRules,
    ::testing::Values(ClickCase{"ActiveTab", false, 2, {}, "regular_tab"},
                      ClickCase{"LockedRooms", true, 4, {}, "regular_tab"},
                      ClickCase{"UnlockedRooms", false, 4, {"stuff_tab"}, "stuff_tab"},
                      ClickCase{"Market", false, 1, {"market_tab"}, "market_tab"},
                      ClickCase{"BlankTabSwapsWithNoContent", false, 0, {"-"}, "-"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TabsServiceTest, ASwapDeselectsTheOldTabBeforeSelectingTheNewOne) {
  Build(false);
  buttons[1]->Click();
  // The regular tab is fully deselected first, so the two tabs are never both selected during a
  // swap.
  const std::vector<std::string> expected{"regular.vm_deselect", "regular.deselect", "market.vm_select", "market.select"};
  EXPECT_EQ(log, expected);
}

TEST_F(TabsServiceTest, SelectTabTowardsTheCurrentTabRunsTheChangeAgain) {
  Build(false);
  tabs->SelectTab<StuffModel>();
  // A click on the active tab is refused, but this direct call is not: it raises the event a
  // second time.
  tabs->SelectTab<StuffModel>();
  EXPECT_EQ(raised, (std::vector<std::string>{"stuff_tab", "stuff_tab"}));
  EXPECT_EQ(Active(), "stuff_tab");
  EXPECT_EQ(tabs->GetTabViewModel<StuffModel>(), stuff);
  EXPECT_NE(tabs->GetTab<StuffTab>(), nullptr);
  // All three models match the base type, so tab order decides, and the blank tab in front of the
  // market is passed over.
  EXPECT_EQ(tabs->GetTabViewModel<RecordingTabModel>(), market);  // the first that is one
}

TEST_F(TabsServiceTest, AfterDisposeClicksAreIgnored) {
  Build(false);
  tabs->Dispose();
  // The button still raises its event; the service must no longer act on it, and Dispose itself
  // leaves the regular tab active.
  buttons[1]->Click();
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(Active(), "regular_tab");
}

TEST_F(TabsServiceTest, AHandlerOfTheChangeMaySwapAgain) {
  Build(false);
  // The fixture's handler subscribed earlier and records market_tab before this one clicks again.
  // In the other order the ids would come out reversed.
  auto again = tabs->OnTabChanged.Subscribe([this](Tab& tab) {
    // The second click arrives while the first change is still being raised. Its own event is for
    // stuff_tab, which fails this test, so the nesting stops there.
    if (tab.Id() == "market_tab") buttons[4]->Click();
  });
  buttons[1]->Click();
  EXPECT_EQ(raised, (std::vector<std::string>{"market_tab", "stuff_tab"}));
  EXPECT_EQ(Active(), "stuff_tab");
}

}  // namespace
}  // namespace game::ui_menu_test
