// The shared level controller: on and off with the game state, surviving scene loads, and turning
// real taps into world-space selects and finger downs; plus its installer and settings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/settings/settings_catalogue.h"
#include "game/level/touch/touch_level_controller.h"
#include "game/level/touch/touch_selection_logic.h"
#include "game/level/touch/touch_system_installer.h"
#include "platform/di/container.h"
#include "platform/json/json.h"
#include "platform/touch/select_by_finger.h"
#include "touch_fixture.h"

namespace game::touch_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records the controller's two events in one list, so their relative order is visible. Each
// handler also adds its world point, so events[i] belongs to points[i] until a test clears one
// list without the other.
class TouchLevelControllerTest : public TouchFixture {
 protected:
  TouchLevelControllerTest() : controller(std::make_shared<TouchLevelController>()) {
    _bag += controller->OnItemSelected.Subscribe([this](platform::touch::Selectable& s, Vector3 at) {
      events.push_back("selected " + s.gameObject().Name());
      points.push_back(at);
    });
    _bag += controller->OnFingerDown.Subscribe([this](Vector3 at) {
      events.push_back("finger down");
      points.push_back(at);
    });
  }

  std::shared_ptr<TouchLevelController> controller;
  std::vector<std::string> events;
  std::vector<Vector3> points;

 private:
  // Declared last and therefore destroyed first, before the lists its handlers write to and before
  // the controller.
  platform::ConnectionBag _bag;
};

TEST_F(TouchLevelControllerTest, StartsOffAsInTheMenuAndHearsTapsOnlyWhenEnabled) {
  MakeItem("Cat", {1, 1});
  EXPECT_FALSE(controller->IsEnabled());
  // The same tap is repeated after enabling, so the enabled state is the only difference between
  // silence and two events.
  TapAt({1, 1});
  EXPECT_THAT(events, IsEmpty());

  controller->Enable(true);
  EXPECT_TRUE(controller->IsEnabled());
  // World (1, 1) is pushed as screen pixel (640, 1060), at 100 px per unit from the centre (540,
  // 960), and has to come back as the same world x and y.
  TapAt({1, 1});
  // One tap on an item raises both events, the selection first, and both carry the same point.
  EXPECT_THAT(events, ElementsAre("selected Cat", "finger down"));
  // Distance 0 from the camera: the picture's x and y, the camera's z.
  EXPECT_NEAR(points[0].x, 1.0f, 1e-4f);
  EXPECT_NEAR(points[0].y, 1.0f, 1e-4f);
  EXPECT_EQ(points[0].z, -10.0f);
  EXPECT_EQ(points[0], points[1]);

  controller->Enable(false);
  TapAt({1, 1});
  // The two entries are those of the earlier tap; the tap after disabling adds none.
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TouchLevelControllerTest, EnableClearsTheSelectorsSelections) {
  MakeItem("Cat", {0, 0});
  controller->Enable(true);
  TapAt({0, 0});
  ASSERT_EQ(controller->Selector()->Selected().size(), 1u);
  // The controller is already on, yet the call still has to empty the selection, so Enable must
  // not return early when the state does not change.
  controller->Enable(true);
  EXPECT_THAT(controller->Selector()->Selected(), IsEmpty());
}

TEST_F(TouchLevelControllerTest, SelectorObjectSurvivesSceneLoadsAndGoesWithTheController) {
  controller->Enable(true);
  layers.World().LoadScene(1);
  layers.Step(3);
  ASSERT_NE(controller->Selector(), nullptr);
  EXPECT_TRUE(controller->IsEnabled());

  // The reference is taken while the controller can still be asked for its selector. The fixture
  // holds the only owning pointer to the controller, so the reset destroys it, and the selector
  // has to be gone at once, with no frame stepped in between.
  platform::Ref<platform::touch::SelectByFinger> selector(controller->Selector());
  controller.reset();
  EXPECT_FALSE(selector);
}

TEST_F(TouchLevelControllerTest, TapOnAnItemIsAFindAndTapBesideIsAMissThroughTheRealFingerLayer) {
  MakeItem("Cat", {2, -1});
  controller->Enable(true);
  auto settings = std::make_shared<MissClickSettings>();
  auto missClick = std::make_shared<TouchMissClickLogic>(settings);
  // The full chain: the finger layer feeds the controller, the controller feeds this logic, and
  // the logic either reports a selected item or passes the point on to the miss-click logic. Both
  // helper logics share the same settings object.
  auto logic = std::make_shared<TouchSelectionLogic>(controller, missClick, std::make_shared<TouchBlockLogic>(*settings));
  std::vector<std::string> outcomes;
  auto selected = logic->OnItemSelected.Subscribe([&](SelectableItem& item, Vector3) { outcomes.push_back(item.gameObject().Name()); });
  auto missed = missClick->OnMissClicked.Subscribe([&](Vector3) { outcomes.push_back("miss"); });

  SetEngineTime(10.0);
  TapAt({2, -1});
  // One second after the first tap, more than the default 0.25 cooldown and the 0.5 between
  // clicks, so neither interval bears on the miss.
  SetEngineTime(11.0);
  TapAt({-2, 3});
  EXPECT_THAT(outcomes, ElementsAre("Cat", "miss"));
  logic->Dispose();
}

// Panning the picture must never cost a miss: a finger that goes down on the bare picture reports
// its finger-down only when it is lifted as a tap. One that lands on an item reports it at once.
TEST_F(TouchLevelControllerTest, ADragFromTheBarePictureIsNoFingerDownButATapThereAndADragFromAnItemAre) {
  using platform::input::PointerEvent;
  MakeItem("Cat", {2, -1});
  controller->Enable(true);
  // Moves the finger in ten equal steps, one per frame, ending exactly on the target. The first
  // drag below covers 5 world units, which is 500 px or 50 px a frame.
  auto drag = [&](Vector2 from, Vector2 to) {
    layers.Input().Push({PointerEvent::Down, 0, ScreenOf(from)});
    layers.Step();
    for (int i = 1; i <= 10; ++i) {
      layers.Input().Push({PointerEvent::Move, 0, Vector2::Lerp(ScreenOf(from), ScreenOf(to), i / 10.0f)});
      layers.Step();
    }
    layers.Input().Push({PointerEvent::Up, 0, ScreenOf(to)});
    layers.Step();
  };

  // The drag starts at the very point tapped next, so only the movement decides whether a
  // finger-down is reported.
  drag({-2, 3}, {3, 3});
  EXPECT_THAT(events, IsEmpty());
  TapAt({-2, 3});
  EXPECT_THAT(events, ElementsAre("finger down"));
  events.clear();
  // Both events belong to the press on the item, and dragging away afterwards neither withdraws
  // nor repeats them.
  drag({2, -1}, {-3, -1});
  EXPECT_THAT(events, ElementsAre("selected Cat", "finger down"));
}

// Holding a press must not dodge a miss: a finger lifted on the bare picture without having dragged
// reports its finger-down at the lift, however long it was held, and only once.
TEST_F(TouchLevelControllerTest, APressHeldOnTheBarePictureIsAFingerDownAtItsLift) {
  using platform::input::PointerEvent;
  controller->Enable(true);
  layers.Input().Push({PointerEvent::Down, 0, ScreenOf({-2, 3})});
  layers.Step();
  // 0.7 seconds is 42 frames at 60 a second, all without a pointer event, so the finger is held
  // but never dragged.
  StepSeconds(layers, 0.7);
  EXPECT_THAT(events, IsEmpty()) << "nothing while the finger is down";
  layers.Input().Push({PointerEvent::Up, 0, ScreenOf({-2, 3})});
  layers.Step();
  // Fatal on purpose: the lines below read points[0], which does not exist if no event arrived.
  ASSERT_THAT(events, ElementsAre("finger down"));
  EXPECT_NEAR(points[0].x, -2.0f, 1e-4f);
  EXPECT_NEAR(points[0].y, 3.0f, 1e-4f);
}

TEST_F(TouchLevelControllerTest, InstallerBindsTheSettingsAndOneControllerUnderItsInterface) {
  platform::di::Container container;
  container.Install<TouchSystemInstaller>();
  container.Build();
  auto self = container.Resolve<TouchLevelController>();
  // Both lookups must give the same object; with two, enabling one would leave the listeners of
  // the other deaf. The cast turns the class pointer into an interface pointer for the comparison.
  EXPECT_EQ(std::static_pointer_cast<ITouchController>(self), container.Resolve<ITouchController>());
  EXPECT_FLOAT_EQ(container.Resolve<MissClickSettings>()->CrossBarDuration, 2.0f);
  container.Dispose();
}

TEST(MissClickSettingsTest, FileFieldsOverrideTheDefaultsAndUnknownMembersFail) {
  // Only two of the five fields are given, so the other three have to keep their defaults.
  platform::json::ObjectReader partial(platform::json::Json::parse(R"({"LastClick": 6, "CrossBarDuration": 3.5})"),
                                       "content/settings/touch.json");
  const MissClickSettings read = MissClickSettings::Read(partial);
  EXPECT_EQ(read.LastClick, 6);
  EXPECT_FLOAT_EQ(read.CrossBarDuration, 3.5f);
  EXPECT_FLOAT_EQ(read.CooldownMissClick, 0.25f);
  EXPECT_FLOAT_EQ(read.TimeBtwClicks, 0.5f);
  EXPECT_EQ(read.PenaltyTime, 5);

  // Cooldown resembles CooldownMissClick but is not a member. A misspelt name has to fail, or the
  // default would stay in force unnoticed.
  platform::json::ObjectReader unknown(platform::json::Json::parse(R"({"Cooldown": 1})"), "content/settings/touch.json");
  EXPECT_ANY_THROW(MissClickSettings::Read(unknown));
}

// Ties the shipped file to the defaults in code: changing a value in one place means changing it
// in the other.
TEST(MissClickSettingsTest, ShippedFileHoldsTheDefaults) {
  auto content = std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR);
  auto catalogue = SettingsCatalogue::Load(content);
  // Stops the test here if the key is absent, before the settings are fetched and dereferenced.
  ASSERT_TRUE(catalogue->Has(MissClickSettings::kContentKey));
  const auto settings = catalogue->Get<MissClickSettings>();
  const MissClickSettings defaults;
  EXPECT_EQ(settings->CooldownMissClick, defaults.CooldownMissClick);
  EXPECT_EQ(settings->LastClick, defaults.LastClick);
  EXPECT_EQ(settings->TimeBtwClicks, defaults.TimeBtwClicks);
  EXPECT_EQ(settings->PenaltyTime, defaults.PenaltyTime);
  EXPECT_EQ(settings->CrossBarDuration, defaults.CrossBarDuration);
}

}  // namespace
}  // namespace game::touch_test
