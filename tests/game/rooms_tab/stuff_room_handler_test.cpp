/*
 * Checks how the rooms tab fits the level camera to a room and how it swaps, parks, marks and
 * restores room pictures, first on bare numbers and then in the whole headless game. The game
 * tests set the stars and completed entries, open the tab, and read the shared room model, the
 * pictures in the loaded scenes and the camera. A swap spans frames: the new picture is made at
 * once at the parked position, and a later step removes the older ones and shows the newest. That
 * is why the tests step the game between acting and checking.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/items/room_item.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "game/ui/kit/colors.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/tabs/stuff/stuff_room_camera.h"
#include "game/ui/tabs/stuff/start_stuff_hud.h"
#include "game/ui/tabs/stuff/stuff_room_handler.h"
#include "platform/async/cancellation.h"
#include "platform/gui/image.h"
#include "platform/physics/circle_collider_2d.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "tests/game/rooms_tab/rooms_tab_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace game::rooms_tab_test {
namespace {

using platform::Vector2;
using platform::Vector3;

void ExpectAt(const RoomImage& room, Vector3 expected, const char* what) {
  const Vector3 p = room.transform().Position();
  EXPECT_FLOAT_EQ(p.x, expected.x) << what;
  EXPECT_FLOAT_EQ(p.y, expected.y) << what;
  EXPECT_FLOAT_EQ(p.z, expected.z) << what;
}

// The mark is the item's enabled collider. A destroyed item or a missing collider also reads as
// unmarked, and an entry past the end of the list throws from at().
bool IsMarked(const RoomImage& room, size_t entry) {
  RoomItem* item = room.levelItems.at(entry).Get();
  return item && item->collider2D && item->collider2D->Enabled();
}

// The fit of a room, without a scene.
struct FitCase {
  Vector2 size;
  Vector2 center;
  Vector2 offset;
  // Height of the banner strip, in the same units as the room's size.
  float banner;
  Vector3 position;
  // Half the height of the view, as orthographic cameras measure it.
  float orthographicSize;
};

class RoomFitTable : public ::testing::TestWithParam<FitCase> {};

// The view covers the room plus the banner strip under it, so its half height is (size.y + banner)
// / 2 and its centre sits banner / 2 below the room's. For the 10 by 8 room with a banner of 4
// that is (8 + 4) / 2 = 6 and -2 + 0.5 - 2 = -3.5, with x at 3 + 1 = 4.
TEST_P(RoomFitTable, TheCameraCentresTheRoomAndTheBannerStripAndFitsTheirHeight) {
  const FitCase& c = GetParam();
  // The last argument is the camera's depth, which must come back unchanged in position.z.
  const StuffRoomCamera::Fit fit = StuffRoomCamera::FitRoom(c.size, c.center, c.offset, c.banner, -10.0f);
  EXPECT_FLOAT_EQ(fit.position.x, c.position.x);
  EXPECT_FLOAT_EQ(fit.position.y, c.position.y);
  EXPECT_FLOAT_EQ(fit.position.z, c.position.z);
  EXPECT_FLOAT_EQ(fit.orthographicSize, c.orthographicSize);
  // Whatever the numbers, the view's bottom edge lies exactly one banner below the room's.
  const float roomBottom = c.center.y + c.offset.y - c.size.y / 2.0f;
  // In the same row the room's bottom is -2 + 0.5 - 4 = -5.5 and the view's is -3.5 - 6 = -9.5,
  // which leaves 4, the banner.
  EXPECT_NEAR(roomBottom - (fit.position.y - fit.orthographicSize), c.banner, 1e-4f);
}

// Width takes no part in the fit: the 20 by 6 room with a banner of 1 still gets (6 + 1) / 2 =
// 3.5.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomFitTable,
                         ::testing::Values(FitCase{{12, 16}, {0, 0}, {0, 0}, 0.0f, {0, 0, -10}, 8.0f},
                                           FitCase{{12, 16}, {0, 0}, {0, 0}, 2.0f, {0, -1, -10}, 9.0f},
                                           FitCase{{10, 8}, {3, -2}, {1, 0.5f}, 4.0f, {4, -3.5f, -10}, 6.0f},
                                           FitCase{{20, 6}, {-5, 0}, {0, -1}, 1.0f, {-5, -1.5f, -10}, 3.5f}));

// The banner is given as a share of the final view, which itself grows with the banner, so the
// height is room * share / (1 - share): 16 * 0.2 / 0.8 = 4. A negative share counts as 0. A share
// of 5 gives 9 for a room of height 1, which matches a limit of 0.9 and keeps the divisor above
// zero.
TEST(RoomFitBanner, TheBannerHeightIsTheOneTheFittedViewGivesIt) {
  EXPECT_FLOAT_EQ(StuffRoomCamera::BannerHeightForRoom(16.0f, 0.0f), 0.0f);
  EXPECT_FLOAT_EQ(StuffRoomCamera::BannerHeightForRoom(16.0f, 0.2f), 4.0f) << "20% of a 20-unit view";
  EXPECT_FLOAT_EQ(StuffRoomCamera::BannerHeightForRoom(16.0f, -0.5f), 0.0f);
  EXPECT_FLOAT_EQ(StuffRoomCamera::BannerHeightForRoom(1.0f, 5.0f), 9.0f) << "the share is clamped below 1";
}

TEST_F(RoomsTabFixture, TheCameraFitLeavesExactlyTheBannerHeightBelowTheRoom) {
  SetStars(5);
  OpenRoomsTab();
  game.Step(2);
  RoomImage* room = Model().CurrentRoom.Get();
  ASSERT_NE(room, nullptr);
  ExpectAt(*room, StuffRoomHandler::kShownPosition, "shown");
  const float banner = viewService->GetBannerRect().height;
  // With no banner the strip would be empty and the checks below would say nothing about it.
  ASSERT_GT(banner, 0.0f);
  const Vector3 camera = Controller().transform().Position();
  const float half = Controller().Camera()->OrthographicSize();
  const float roomBottom = room->center.y + room->centerOffset.y - room->size.y / 2.0f;
  const float roomTop = roomBottom + room->size.y;
  EXPECT_NEAR(roomBottom - (camera.y - half), banner, 1e-3f) << "the strip below the room is the banner";
  EXPECT_NEAR(camera.y + half, roomTop, 1e-3f) << "the room reaches the top of the view";
  EXPECT_FLOAT_EQ(camera.x, room->center.x + room->centerOffset.x);
  // The fit moves the camera in x and y and keeps the depth it started with.
  EXPECT_FLOAT_EQ(camera.z, Controller().StartPosition().z);
}

TEST_F(RoomsTabFixture, BrowsingSwapsThePicturesAndKeepsTheOldOneUntilTheNextFrame) {
  SetStars(10);
  OpenRoomsTab();
  ASSERT_EQ(RoomPictures().size(), 1u);
  EXPECT_EQ(RoomPictures()[0]->Id, "kitchen");

  rooms->NextRoom();
  // Read before any step, while the swap is still pending and both pictures exist.
  std::vector<RoomImage*> during = RoomPictures();
  ASSERT_EQ(during.size(), 2u) << "the old picture stays until the next physics step";
  RoomImage* garden = Model().CurrentRoom.Get();
  ASSERT_NE(garden, nullptr);
  EXPECT_EQ(garden->Id, "garden");
  ExpectAt(*garden, StuffRoomHandler::kParkedPosition, "the new picture waits out of view");

  game.Step();
  std::vector<RoomImage*> after = RoomPictures();
  ASSERT_EQ(after.size(), 1u);
  // The picture shown is the very object created by NextRoom, so the swap moves it and does not
  // build another.
  EXPECT_EQ(after[0], garden);
  ExpectAt(*garden, StuffRoomHandler::kShownPosition, "then it is shown");
  EXPECT_EQ(Model().CurrentRoomIndexOnScreen, 1);
}

// Four swaps are pending at once when the frame runs. The kitchen from opening the tab plus four
// clicks makes five pictures, and right, left, right, left ends back on room 0. The older swaps
// must not show their own pictures over the newest.
TEST_F(RoomsTabFixture, RapidClicksLeaveOnlyTheNewestPictureAfterAFrame) {
  SetStars(10);
  OpenRoomsTab();
  UIStuffTab* view = rooms->ModelView();
  ASSERT_NE(view, nullptr);
  view->OnRightButtonClick();
  view->OnLeftButtonClick();
  view->OnRightButtonClick();
  view->OnLeftButtonClick();
  EXPECT_EQ(RoomPictures().size(), 5u) << "each click makes its own picture";
  RoomImage* newest = Model().CurrentRoom.Get();
  ASSERT_NE(newest, nullptr);

  game.Step();
  std::vector<RoomImage*> left = RoomPictures();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], newest);
  EXPECT_EQ(newest->Id, "kitchen");
  ExpectAt(*newest, StuffRoomHandler::kShownPosition, "the newest picture is the one shown");
  EXPECT_EQ(Model().CurrentRoomIndexOnScreen, 0);
}

TEST_F(RoomsTabFixture, CompletedEntriesAreMarkedInEveryRoom) {
  SetStars(10);
  // The flags run on across the rooms: 0 and 1 are the kitchen's entries, 2 and 3 the garden's. So
  // the kitchen's first and the garden's second are marked, and the selection is the kitchen's
  // unfinished second entry.
  Completed() = {1, 0, 0, 1};
  OpenRoomsTab();
  RoomImage* kitchen = Model().CurrentRoom.Get();
  ASSERT_NE(kitchen, nullptr);
  ASSERT_EQ(kitchen->levelItems.size(), 2u);
  EXPECT_TRUE(IsMarked(*kitchen, 0));
  EXPECT_FALSE(IsMarked(*kitchen, 1));
  ASSERT_NE(Model().CurrentRoomItem.Get(), nullptr);
  EXPECT_EQ(Model().CurrentRoomItem.Get(), kitchen->levelItems[1].Get()) << "the selected entry";

  rooms->NextRoom();
  game.Step();
  RoomImage* garden = Model().CurrentRoom.Get();
  ASSERT_NE(garden, nullptr);
  EXPECT_FALSE(IsMarked(*garden, 0));
  EXPECT_TRUE(IsMarked(*garden, 1));
  // The selected item is looked up in the room on screen, so it is null while another room is
  // browsed; code that reads it has to allow for that.
  EXPECT_EQ(Model().CurrentRoomItem.Get(), nullptr) << "the selected level is not in this room";
}

// Leaving the tab moves the picture away instead of destroying it, so coming back finds the same
// object. The camera must return to its start position and zoom, because it is shared with the
// levels.
TEST_F(RoomsTabFixture, AnotherTabParksThePictureAndGivesTheCameraBack) {
  SetStars(5);
  OpenRoomsTab();
  RoomImage* room = Model().CurrentRoom.Get();
  ASSERT_NE(room, nullptr);
  OpenRegularTab();
  ASSERT_EQ(RoomPictures().size(), 1u);
  EXPECT_EQ(Model().CurrentRoom.Get(), room) << "the selected room is kept, not made again";
  ExpectAt(*room, StuffRoomHandler::kParkedPosition, "parked");
  const Vector3 camera = Controller().transform().Position();
  EXPECT_FLOAT_EQ(camera.x, Controller().StartPosition().x);
  EXPECT_FLOAT_EQ(camera.y, Controller().StartPosition().y);
  EXPECT_FLOAT_EQ(Controller().Camera()->OrthographicSize(), Controller().InitZoom());

  OpenRoomsTab();
  EXPECT_EQ(Model().CurrentRoom.Get(), room);
  ExpectAt(*room, StuffRoomHandler::kShownPosition, "shown again");
}

TEST_F(RoomsTabFixture, AfterALevelThePlayedRoomIsRestoredWithItsEntryMarked) {
  SetStars(10);
  Completed() = {1, 0, 0, 0};
  OpenRoomsTab();
  ASSERT_EQ(Model().CurrentRoomIndex, 0);
  ASSERT_EQ(Model().CurrentItemIndex, 1);
  auto transitions = game.Resolve<TransitionManager>();
  ASSERT_TRUE(rooms->TryStartLevel());
  // The level can exist while the transition is still running, so both conditions are awaited
  // before the parked picture is checked.
  ASSERT_TRUE(game.StepUntil([&] { return levels->CurrentLevel() != nullptr && !transitions->IsRunning(); }));
  RoomImage* played = Model().CurrentRoom.Get();
  ASSERT_NE(played, nullptr);
  ExpectAt(*played, StuffRoomHandler::kParkedPosition, "parked while the level is played");

  // Set before leaving the level, because the menu reads the flags when it restores the room on
  // the way back.
  Completed()[1] = 1;  // the level was won
  levels->LeaveLevel();
  ASSERT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
  game.Step(2);

  EXPECT_EQ(Model().CurrentRoomIndexOnScreen, 0) << "the played room, not the next one";
  // With flags 1, 1, 0, 0 the next open entry is the garden's first, so the selected room is 1
  // while the screen still shows room 0. The start button depends on the two agreeing.
  EXPECT_EQ(Model().CurrentRoomIndex, 1) << "the selection moved on";
  std::vector<RoomImage*> pictures = RoomPictures();
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0]->Id, "kitchen");
  EXPECT_TRUE(IsMarked(*pictures[0], 1)) << "the entry just won";
  UIStuffTab* view = rooms->ModelView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->StartButton(), nullptr);
  EXPECT_FALSE(view->StartButton()->IsEnabled);
  // The play button wears the palette's off look while the room on screen holds nothing to play.
  StartStuffHUD& start = *view->StartButton();
  ASSERT_TRUE(start.buttonImage && start.buttonFrameImage);
  EXPECT_EQ(start.buttonImage->Color(), Colors::ButtonOff);
  EXPECT_EQ(start.buttonFrameImage->Color(), Colors::ButtonFrameOff);

  // Browsing to room 1 brings the screen in line with the selection, which turns the button on
  // again.
  view->OnRightButtonClick();
  game.Step();
  EXPECT_TRUE(view->StartButton()->IsEnabled) << "the next room holds the selected level";
  EXPECT_EQ(start.buttonImage->Color(), Colors::ButtonOn);
  EXPECT_EQ(start.buttonFrameImage->Color(), Colors::ButtonFrameOn);
}

TEST_F(RoomsTabFixture, ACancelledSwapEndsWithoutTouchingThePictures) {
  SetStars(10);
  platform::async::CancellationTokenSource lifetime;
  // A second handler over the tab's own room model, with a token the test controls, so its swap
  // can be cancelled apart from the view model.
  auto handler = std::make_shared<StuffRoomHandler>(rooms->RoomModelPtr(), viewService, lifetime.Token());
  handler->CreateRoomByIndex(0, true);
  game.Step();
  RoomImage* first = Model().CurrentRoom.Get();
  ASSERT_NE(first, nullptr);
  handler->CreateRoomByIndex(1, true);
  RoomImage* second = Model().CurrentRoom.Get();
  // Cancelled before a frame runs, while the second picture is made but still parked. The pending
  // swap then has to stop before it removes the first picture or moves the second.
  lifetime.Cancel();
  game.Step(2);
  EXPECT_EQ(RoomPictures().size(), 2u) << "the ended swap destroys nothing";
  ExpectAt(*second, StuffRoomHandler::kParkedPosition, "and shows nothing");
}

TEST_F(RoomsTabFixture, ASwapWhoseViewModelIsGoneEndsQuietly) {
  SetStars(10);
  // A view model of its own, built on the running game's services, so that it can be disposed and
  // released without harming the fixture's.
  auto other = std::make_shared<StuffTabViewModel>(
      game.Resolve<SearchStuffSettings>(), game.Resolve<GameService>(), levels, game.Resolve<GameManager>(), tabs,
      game.Resolve<LocalizationSystem>(), game.Resolve<StarsProgressionService>(), data, game.Resolve<CreateManager>(),
      viewService);
  other->Model().CreateRoomByIndex(0);
  other->NextRoom();
  other->Dispose();
  // Counted after Dispose, so the number holds whatever disposal left behind and only the pending
  // swap could change it.
  const size_t before = RoomPictures().size();
  game.Step(2);
  EXPECT_EQ(RoomPictures().size(), before) << "the disposed view model's swap did nothing";

  // PrevRoom makes its picture at once, even on the disposed view model, which accounts for the
  // one extra. The view model is then released before the swap's frame, so the swap must notice
  // that its handler is gone.
  other->PrevRoom();
  other.reset();
  game.Step(2);
  EXPECT_EQ(RoomPictures().size(), before + 1) << "nor does one whose handler is gone";
}

TEST_F(RoomsTabFixture, TheRoomsTabShowsTheKitchen) {
  SetStars(5);
  OpenRoomsTab();
  game.Step(60);
  ASSERT_NE(Model().CurrentRoom.Get(), nullptr);
  ASSERT_EQ(Model().CurrentRoom->Id, "kitchen");
  UIStuffTab* view = rooms->ModelView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->StartButton(), nullptr);
  EXPECT_TRUE(view->StartButton()->IsEnabled) << "the selected level's room is on screen";
  // The link /proc/self/exe gives the path of the running test, so the image lands beside the
  // executable whatever the working directory. This works on Linux only.
  const auto file =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots" / "rooms_tab_kitchen.png";
  EXPECT_TRUE(SaveScreenshot(file)) << file;
  // The HUD's stars pill, and the background beside it (the same without the HUD).
  EXPECT_TRUE(testing_support::ScreenshotShows(file, {0.63f, 0.025f, 0.82f, 0.07f}, {0.40f, 0.025f, 0.58f, 0.07f}));
}

}  // namespace
}  // namespace game::rooms_tab_test
