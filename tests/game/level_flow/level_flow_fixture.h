#pragma once
// The whole game headless, a regular level started through GameService, and taps on it: at world
// points through the touch controller's events, or at screen pixels through the input queue.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/items/level_item.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/touch/touch_level_controller.h"
#include "platform/base/vector.h"
#include "tests/support/headless_game.h"

namespace game::level_flow_test {

class LevelFlowFixture : public ::testing::Test {
 protected:
  LevelFlowFixture();

  // Menu first, then the stored level number's level through GameService, until it plays.
  void StartRegularLevel(int storedNumber = 1);
  void WaitForTransitionEnd();
  RegularLevel& Level() const;
  LevelRegularPresenter& Presenter() const { return Level().RegularPresenter(); }
  std::vector<LevelItem*> Items() const;

  // A world point on the item that a tap there selects (no other item's collider above it).
  static std::optional<platform::Vector2> TapPointOf(const LevelItem& item);
  // A point of the picture that no item's collider covers.
  std::optional<platform::Vector2> EmptyPoint(int nth = 0) const;

  void TapWorld(platform::Vector2 world);
  void TapScreen(platform::Vector2 screen);
  // A finger held still at a screen pixel for `seconds`, then lifted there.
  void PressScreen(platform::Vector2 screen, double seconds);
  // A finger moved from one screen pixel to another over ten frames, then lifted.
  void DragScreen(platform::Vector2 from, platform::Vector2 to);
  platform::Vector2 ScreenOf(platform::Vector2 world) const;
  void StepSeconds(double seconds) { game.Step(game.FramesFor(seconds)); }
  // Draws the current frame offscreen and saves it as PNG.
  bool SaveScreenshot(const std::filesystem::path& file);

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GameService> gameService;
  std::shared_ptr<LevelManager> levelManager;
  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<TouchLevelController> touch;
};

}  // namespace game::level_flow_test
