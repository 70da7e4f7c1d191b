#pragma once
// What a whole-game test reads from the level that is playing and how it taps it: the menu a level
// starts from, the regular level, the items of a regular presenter, free points of a picture, and
// one tap the way the touch controller raises it.
//
//   ASSERT_TRUE(testing_support::StepUntilMenu(game));
//   auto& level = testing_support::RunningRegularLevel(*levelManager);
//   for (auto* item : testing_support::ItemsOf(level.RegularPresenter())) ...
//   testing_support::TapLevelAt(*touch, *testing_support::EmptyPointIn(shape.Rect()));
//   game.Step();
//
// Nothing here keeps a pointer: the results are valid until the level changes.
#include <optional>
#include <vector>

#include "platform/base/rect.h"
#include "platform/base/vector.h"

namespace game {
class ITouchController;
class LevelItem;
class LevelManager;
class LevelRegularPresenter;
class RegularLevel;
}  // namespace game

namespace testing_support {

class HeadlessGame;

// Steps until the menu shows with no transition running; false when it never does.
bool StepUntilMenu(HeadlessGame& game);
// std::logic_error when no level or a level of another kind is running.
game::RegularLevel& RunningRegularLevel(const game::LevelManager& levels);
// The presenter's items that are LevelItems, in its order.
std::vector<game::LevelItem*> ItemsOf(const game::LevelRegularPresenter& presenter);
// The `nth` point, row by row over a 19 x 11 grid inside `picture`, that no collider covers.
std::optional<platform::Vector2> EmptyPointIn(const platform::Rect& picture, int nth = 0);
// One tap at a world point as the controller raises it: the select first (when the tap reaches a
// selectable), then the finger-down. The caller steps the frame.
void TapLevelAt(game::ITouchController& touch, platform::Vector2 world);

}  // namespace testing_support
