#pragma once
// The whole game headless, in the menu, with the real rooms tab: helpers to open it, count the room
// pictures in the loaded scenes and read the level camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/game_play_data_service.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/flow/level_manager.h"
#include "game/level/items/room_image.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"
#include "game/ui/views/view_service.h"
#include "tests/support/headless_game.h"

namespace game::rooms_tab_test {

class RoomsTabFixture : public ::testing::Test {
 protected:
  RoomsTabFixture();

  void SetStars(int32_t count);
  std::vector<int32_t>& Completed();
  // Selects the rooms tab (or the regular one) and lets the swap finish.
  void OpenRoomsTab();
  void OpenRegularTab();
  // Every live room picture in the loaded scenes.
  std::vector<RoomImage*> RoomPictures();
  StuffRoomModel& Model() const { return rooms->Model(); }
  CameraController& Controller() const;
  // Draws one frame offscreen at the device size (scene sprites load their own textures) and saves a PNG.
  bool SaveScreenshot(const std::filesystem::path& file);

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<LevelManager> levels;
  std::shared_ptr<MenuScreenTabsService> tabs;
  std::shared_ptr<ViewService> viewService;
  std::shared_ptr<StuffTabViewModel> rooms;
};

}  // namespace game::rooms_tab_test
