#include "tests/game/level_flow/level_flow_fixture.h"

#include "game/core/storage/game_fast_data.h"
#include "game/core/transitions/transition_manager.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/play/level_shape.h"
#include "tests/support/level_taps.h"
#include "tests/support/scene_query.h"
#include "platform/gui/gui_system.h"
#include "platform/host/engine_stack.h"
#include "platform/input/pointer_event.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/touch/selectable.h"

namespace game::level_flow_test {

using platform::Vector2;
using platform::Vector3;

LevelFlowFixture::LevelFlowFixture() {
  game.Start();
  auto transitions = game.Resolve<TransitionManager>();
  EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
  gameService = game.Resolve<GameService>();
  levelManager = game.Resolve<LevelManager>();
  gameManager = game.Resolve<GameManager>();
  touch = game.Resolve<TouchLevelController>();
}

void LevelFlowFixture::StartRegularLevel(int storedNumber) {
  game.Resolve<GameFastData>()->LevelNumber()->SetData(storedNumber);
  gameService->StartRegularLevel();
  ASSERT_TRUE(game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); }));
  WaitForTransitionEnd();
}

void LevelFlowFixture::WaitForTransitionEnd() {
  auto transitions = game.Resolve<TransitionManager>();
  EXPECT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));
}

RegularLevel& LevelFlowFixture::Level() const {
  auto* level = dynamic_cast<RegularLevel*>(levelManager->CurrentLevel().get());
  if (!level) throw std::logic_error("no regular level is running");
  return *level;
}

std::vector<LevelItem*> LevelFlowFixture::Items() const {
  std::vector<LevelItem*> items;
  for (auto& item : Presenter().ViewModel().GetItems()) {
    if (auto* levelItem = dynamic_cast<LevelItem*>(item.Get())) items.push_back(levelItem);
  }
  return items;
}

std::optional<Vector2> LevelFlowFixture::TapPointOf(const LevelItem& item) { return testing_support::TapPointOf(item); }

std::optional<Vector2> LevelFlowFixture::EmptyPoint(int nth) const {
  const platform::Rect rect = Presenter().Shape().Rect();
  int found = 0;
  for (int y = 1; y < 12; ++y) {
    for (int x = 1; x < 20; ++x) {
      const Vector2 p{rect.x + rect.width * static_cast<float>(x) / 20.0f, rect.y + rect.height * static_cast<float>(y) / 12.0f};
      if (platform::physics::Physics2D::OverlapPointAll(p).empty() && found++ == nth) return p;
    }
  }
  return std::nullopt;
}

void LevelFlowFixture::TapWorld(Vector2 world) {
  // The order of one tap on the level: its select first (when it hit an item), then its finger-down.
  const Vector3 point{world.x, world.y, 0};
  if (const auto* collider = testing_support::TopSelectableAt(world)) {
    touch->OnItemSelected(*collider->gameObject().GetComponent<platform::touch::Selectable>(), point);
  }
  touch->OnFingerDown(point);
  game.Step();
}

void LevelFlowFixture::TapScreen(Vector2 screen) {
  using platform::input::PointerEvent;
  game.Host().Input().Push({PointerEvent::Down, 0, screen});
  game.Step();
  game.Host().Input().Push({PointerEvent::Up, 0, screen});
  game.Step();
}

Vector2 LevelFlowFixture::ScreenOf(Vector2 world) const { return testing_support::ScreenOfWorld(world); }

bool LevelFlowFixture::SaveScreenshot(const std::filesystem::path& file) { return game.SaveScreenshot(file); }

}  // namespace game::level_flow_test
