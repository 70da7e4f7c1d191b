// The input blocker against the UI's raycast and clicks, with a dialog button under it.
#include "game/core/device/blocking_service.h"

#include <gtest/gtest.h>

#include "game/ui/kit/ui_nodes.h"
#include "platform/app/log.h"
#include "quiet_log_capture.h"
#include "platform/gui/gui_system.h"
#include "platform/gui/pointer_handlers.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

// Sits on the button and counts the clicks the UI delivers to it, so a test can tell a tap that
// arrived from one that was swallowed.
class ClickCounter : public platform::scene::Component, public platform::gui::IPointerClickHandler {
 public:
  void OnPointerClick() override { ++clicks; }
  int clicks = 0;
};

// Puts one 400 by 200 button in the middle of the screen. Each test makes its own BlockingService,
// so the UI can be probed with the blocker on or off.
class BlockingServiceTest : public ::testing::Test {
 protected:
  BlockingServiceTest() {
    auto& dialog = ui::CreateCanvasRoot("Dialog", 3003, false);
    auto& button = ui::CreateRect(dialog, "Button", ui::RectSpec::Centered({0, 0}, {400, 200}));
    ui::AddImage(button, platform::Color::White(), true);
    counter = &button.AddComponent<ClickCounter>();
    buttonName = button.Name();
  }

  // Taken from the current screen size, so it falls on the centred button whatever that size is.
  platform::Vector2 Centre() const { return platform::gui::GuiSystem::Current().ScreenSize() * 0.5f; }
  // Name of the object that a tap at the centre would meet, or an empty string when the ray hits
  // nothing.
  std::string HitName() const {
    auto* hit = platform::gui::GuiSystem::Current().Raycast(Centre());
    return hit ? hit->gameObject().Name() : "";
  }
  // Press and release are queued together and handled in one step, so the blocker cannot change
  // state between them.
  void Tap() {
    layers.Input().Push({platform::input::PointerEvent::Down, 0, Centre(), 0.0f});
    layers.Input().Push({platform::input::PointerEvent::Up, 0, Centre(), 0.0f});
    layers.Step();
  }

  testing_support::EngineLayers layers;
  ClickCounter* counter = nullptr;
  std::string buttonName;
  std::shared_ptr<FullScreenBlockerTemplate> blockerTemplate = std::make_shared<FullScreenBlockerTemplate>(4500);
};

// The constructor already makes the blocker, but switched off. Creating the service must not cost
// the player any input.
TEST_F(BlockingServiceTest, TheBlockerIsMadeOffSoTapsReachTheUi) {
  BlockingService blocking(blockerTemplate);
  ASSERT_TRUE(blocking.Blocker());
  EXPECT_EQ(blocking.Blocker()->Name(), "Blocker");
  EXPECT_FALSE(blocking.IsBlocking());
  EXPECT_EQ(HitName(), buttonName);
  Tap();
  EXPECT_EQ(counter->clicks, 1);
}

TEST_F(BlockingServiceTest, WhileOnEveryTapLandsOnTheBlockerAndNoneReachesTheButton) {
  BlockingService blocking(blockerTemplate);
  blocking.BlockUI();
  EXPECT_TRUE(blocking.IsBlocking());
  // The ray meets a node called Swallow, not the one called Blocker that Blocker() returns.
  EXPECT_EQ(HitName(), "Swallow");
  Tap();
  EXPECT_EQ(counter->clicks, 0);

  blocking.UnBlockUI();
  EXPECT_EQ(HitName(), buttonName);
  Tap();
  EXPECT_EQ(counter->clicks, 1);
}

// BlockUI sets a state and keeps no count. With two overlapping users, the first UnBlockUI opens
// the UI for both, so code that needs nesting has to count for itself.
TEST_F(BlockingServiceTest, CallsDoNotNestOneUnblockUndoesAnyNumberOfBlocks) {
  BlockingService blocking(blockerTemplate);
  blocking.BlockUI();
  blocking.BlockUI();
  blocking.UnBlockUI();
  EXPECT_FALSE(blocking.IsBlocking());
  Tap();
  EXPECT_EQ(counter->clicks, 1);
}

// Press and release are stepped separately so that the unblock falls between them. The release
// then happens over the button, but a click needs the press to have begun there too.
TEST_F(BlockingServiceTest, ThePressStartingOnTheBlockerClicksNothingAfterUnblock) {
  BlockingService blocking(blockerTemplate);
  blocking.BlockUI();
  layers.Input().Push({platform::input::PointerEvent::Down, 0, Centre(), 0.0f});
  layers.Step();
  blocking.UnBlockUI();
  layers.Input().Push({platform::input::PointerEvent::Up, 0, Centre(), 0.0f});
  layers.Step();
  EXPECT_EQ(counter->clicks, 0);
}

// The service keeps its one blocker across scenes, so the blocker must outlive the load and still
// catch taps afterwards.
TEST_F(BlockingServiceTest, TheBlockerSurvivesASceneLoad) {
  BlockingService blocking(blockerTemplate);
  ASSERT_TRUE(layers.World().LoadScene(1));
  layers.Step();
  ASSERT_TRUE(blocking.Blocker());
  blocking.BlockUI();
  EXPECT_EQ(HitName(), "Swallow");
}

TEST_F(BlockingServiceTest, AMissingTemplateIsRefusedAndADestroyedBlockerIsLogged) {
  try {
    BlockingService missing(nullptr);
    ADD_FAILURE() << "a missing template was accepted";
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "BlockerTemplate");
  }

  // If something else destroys the blocker, BlockUI logs an error and the UI stays open.
  // IsBlocking reports false then, because it reflects what really covers the screen and not what
  // was asked for.
  BlockingService blocking(blockerTemplate);
  platform::scene::Destroy(*blocking.Blocker().Get());
  // Opened just before the call, so the captured error is the one BlockUI writes.
  device_test::QuietLogCapture logs;
  blocking.BlockUI();
  EXPECT_FALSE(blocking.IsBlocking());
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "[BlockingService] The blocker was destroyed"));
  Tap();
  EXPECT_EQ(counter->clicks, 1);
}

}  // namespace
}  // namespace game
