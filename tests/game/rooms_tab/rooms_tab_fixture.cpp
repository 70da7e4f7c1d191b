/*
 * Starts the whole game for the rooms tab tests and waits until the menu is ready. The constructor
 * then keeps the services that the helpers use, and the helpers change saved progress, switch tabs
 * and inspect the scenes.
 */
#include "tests/game/rooms_tab/rooms_tab_fixture.h"
#include "tests/support/progress.h"

#include <set>
#include <string>

#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/ui/tabs/regular/regular_tab_view_model.h"
#include "platform/gui/image.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"

namespace game::rooms_tab_test {

RoomsTabFixture::RoomsTabFixture() {
  game.Start();
  auto transitions = game.Resolve<TransitionManager>();
  // Waits for the transition as well as the menu state, so that no test begins in the middle of a
  // screen change.
  EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
  data = game.Resolve<GamePlayDataService>();
  levels = game.Resolve<LevelManager>();
  tabs = game.Resolve<MenuScreenTabsService>();
  viewService = game.Resolve<ViewService>();
  rooms = tabs->GetTabViewModel<StuffTabViewModel>();
  // ASSERT macros return from the function, which a constructor cannot do, so the failure is
  // recorded this way.
  if (!rooms) ADD_FAILURE() << "the menu has no rooms tab";
}

void RoomsTabFixture::SetStars(int32_t count) { testing_support::SetStars(game, count); }

// Returns the live list from the saved document, so assigning to it changes the progress in place.
std::vector<int32_t>& RoomsTabFixture::Completed() {
  return data->GamePlayData()->StorageData().Stuff().GetData()->levelsCompleted;
}

void RoomsTabFixture::OpenRoomsTab() {
  tabs->SelectTab<StuffTabViewModel>();
  game.Step(2);
}

void RoomsTabFixture::OpenRegularTab() {
  tabs->SelectTab<RegularTabViewModel>();
  game.Step(2);
}

std::vector<RoomImage*> RoomsTabFixture::RoomPictures() {
  std::vector<RoomImage*> found;
  auto& world = game.Host().Stack().World();
  for (auto* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
    for (auto* root : scene->RootObjects()) {
      // Passing true includes inactive objects, so a hidden picture is counted as well.
      for (RoomImage* room : root->GetComponentsInChildren<RoomImage>(true)) {
        if (!room->IsDestroyed()) found.push_back(room);
      }
    }
  }
  return found;
}

CameraController& RoomsTabFixture::Controller() const {
  CameraController* controller = CameraController::Find();
  if (!controller) throw std::logic_error("no level camera controller on the main camera");
  return *controller;
}

bool RoomsTabFixture::SaveScreenshot(const std::filesystem::path& file) { return game.SaveScreenshot(file); }

}  // namespace game::rooms_tab_test
