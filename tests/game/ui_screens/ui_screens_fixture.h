#pragma once
// The whole game headless with the game screen wired by hand (the level services do not make it
// yet): a screen container under the UI root's ScreenRoot with the game screen template, the
// screens' component types registered, and helpers to start a level of either kind and tap it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/flow/stuff_level.h"
#include "game/level/items/selectable_item.h"
#include "game/level/touch/touch_level_controller.h"
#include "game/ui/screens/goals_service.h"
#include "game/ui/view_builder.h"
#include "game/ui/views/view_elements_service.h"
#include "game/ui/views/view_screen_service.h"
#include "platform/base/vector.h"
#include "tests/support/headless_game.h"

namespace game::ui_screens_test {

class UIScreensFixture : public ::testing::Test {
 protected:
  static constexpr const char* kGameScreenTemplate = "templates/ui/screens/game_screen";

  UIScreensFixture();

  void StartRegularLevel(int storedNumber = 1);
  // False (and nothing started) while the container has no hidden-stuff bindings.
  bool StartStuffLevel();
  // The hidden-stuff picture `pictureId` ("garden_shed"): every room unlocked and the catalogue's
  // entries before it completed, so the rooms tab's next level is that one.
  bool StartStuffLevel(const std::string& pictureId);
  RegularLevel& Regular() const;
  StuffLevel& Stuff() const;

  // A tap at the item's first point where it is on top: its select, then the finger-down.
  bool Tap(const SelectableItem& item, int frames = 30);
  void TapWorld(platform::Vector2 world, int frames = 30);
  // Draws one frame offscreen at width x height and saves it as PNG next to the test program.
  bool SaveScreenshot(const std::string& name, int width, int height);
  // Where SaveScreenshot writes `name`: next to the test program.
  static std::filesystem::path ScreenshotFile(const std::string& name);

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<CreateManager> createManager;
  std::shared_ptr<ViewBuilder> viewBuilder;
  std::shared_ptr<ViewElementsService> elements;
  std::shared_ptr<ViewScreenService> screens;
  std::shared_ptr<GoalsService> goals;
  std::shared_ptr<GameService> gameService;
  std::shared_ptr<LevelManager> levelManager;
  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<TouchLevelController> touch;
  std::shared_ptr<ILevel> level;  // held: a finish may drop it from the level manager

 private:
  bool StartTheNextStuffLevel();
};

}  // namespace game::ui_screens_test
