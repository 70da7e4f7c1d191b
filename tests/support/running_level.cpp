/*
 * Brings a whole game to its menu, then gives tests access to the running level and a way to tap
 * it. Free points and taps both rest on physics queries at world points, so they reflect the
 * colliders present at the moment of the call.
 */
#include "tests/support/running_level.h"

#include <stdexcept>

#include "game/core/states/game_manager.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/flow/level_manager.h"
#include "game/level/flow/regular_level.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/touch/i_touch_controller.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/game_object.h"
#include "platform/touch/selectable.h"
#include "tests/support/headless_game.h"
#include "tests/support/level_taps.h"

namespace testing_support {

using platform::Vector2;
using platform::Vector3;

bool StepUntilMenu(HeadlessGame& game) {
  auto gameManager = game.Resolve<game::GameManager>();
  auto transitions = game.Resolve<game::TransitionManager>();
  return game.StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); });
}

game::RegularLevel& RunningRegularLevel(const game::LevelManager& levels) {
  // The cast of a null level is null too, so no level and a level of another kind end in the same
  // throw.
  auto* level = dynamic_cast<game::RegularLevel*>(levels.CurrentLevel().get());
  if (!level) throw std::logic_error("no regular level is running");
  return *level;
}

std::vector<game::LevelItem*> ItemsOf(const game::LevelRegularPresenter& presenter) {
  std::vector<game::LevelItem*> items;
  for (auto& item : presenter.ViewModel().GetItems()) {
    if (auto* levelItem = dynamic_cast<game::LevelItem*>(item.Get())) items.push_back(levelItem);
  }
  return items;
}

std::optional<Vector2> EmptyPointIn(const platform::Rect& picture, int nth) {
  int found = 0;
  // Starting at 1 and stopping before 12 and 20 keeps points off the picture's border: with x at 0
  // and width 200, columns run from 10 to 190.
  for (int y = 1; y < 12; ++y) {
    for (int x = 1; x < 20; ++x) {
      const Vector2 p{picture.x + picture.width * static_cast<float>(x) / 20.0f,
                      picture.y + picture.height * static_cast<float>(y) / 12.0f};
      // The counter moves only on free points, because the emptiness test comes first: nth = 2
      // passes over two free points and returns the third.
      if (platform::physics::Physics2D::OverlapPointAll(p).empty() && found++ == nth) return p;
    }
  }
  return std::nullopt;
}

void TapLevelAt(game::ITouchController& touch, Vector2 world) {
  const Vector3 point{world.x, world.y, 0};
  if (const auto* collider = TopSelectableAt(world)) {
    touch.OnItemSelected(*collider->gameObject().GetComponent<platform::touch::Selectable>(), point);
  }
  // Raised for every tap, so a tap on empty ground is a finger-down with no select before it.
  touch.OnFingerDown(point);
}

}  // namespace testing_support
