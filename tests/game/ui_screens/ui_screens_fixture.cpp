/*
 * Boots a headless game to its menu, wires a screen service by hand and then brings levels up for
 * the tests to look at and tap. Each start goes through GameService, steps frames until gameplay
 * has begun and the transition is over, and only then stores the current level in the fixture.
 * Regular() and Stuff() read that stored level, so they work only after a successful start of the
 * same kind. Taps go straight to the touch controller and then run frames to let their effects
 * play.
 */
#include "tests/game/ui_screens/ui_screens_fixture.h"
#include "tests/support/progress.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tests/support/level_taps.h"
#include "game/core/transitions/transition_manager.h"
#include "game/core/settings/settings_catalogue.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/level/progression/progression_settings.h"
#include "game/level/stuff/i_stuff_level_index_source.h"
#include "game/level/vfx/stuff_vsfx_service.h"
#include "game/ui/l10n/localization_service.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/screens/screen_component_types.h"
#include "platform/gui/gui_system.h"
#include "platform/host/engine_stack.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/touch/selectable.h"

namespace game::ui_screens_test {

using platform::Vector2;
using platform::Vector3;

UIScreensFixture::UIScreensFixture() {
  game.Start();
  auto transitions = game.Resolve<TransitionManager>();
  // The services are taken from a game that has settled in its menu, with no transition running
  // that could overlap a level start. A constructor cannot use ASSERT, so a timeout is reported
  // and construction goes on.
  EXPECT_TRUE(game.StepUntil([&] { return game.Resolve<GameManager>()->IsMenu() && !transitions->IsRunning(); }));
  createManager = game.Resolve<CreateManager>();
  viewBuilder = game.Resolve<ViewBuilder>();
  elements = std::make_shared<ViewElementsService>(game.Resolve<LocalizationService>());
  screens = std::make_shared<ViewScreenService>(createManager, elements);
  if (auto* root = viewBuilder->Root()) screens->SetRoot(root->ScreensCanvas()->ScreenRoot());
  screens->SetTemplates({createManager->LoadTemplate(kGameScreenTemplate)});
  goals = std::make_shared<GoalsService>(game.Resolve<LocalizationSystem>(), game.Resolve<SVGManager>());
  gameService = game.Resolve<GameService>();
  levelManager = game.Resolve<LevelManager>();
  gameManager = game.Resolve<GameManager>();
  touch = game.Resolve<TouchLevelController>();
  // These cases look at the screens of a playing level: the first-level tutorial was done on an
  // earlier run (tests/game/tutorial plays it).
  game.Resolve<GameFastData>()->SetIsTutorialCompleted(true);
}

// An ASSERT that fails here leaves only this function, not the calling test; the level is then not
// stored, and a first call to Regular() throws.
void UIScreensFixture::StartRegularLevel(int storedNumber) {
  // The number is stored before the start because StartRegularLevel takes no argument.
  game.Resolve<GameFastData>()->LevelNumber()->SetData(storedNumber);
  gameService->StartRegularLevel();
  ASSERT_TRUE(game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); }));
  auto transitions = game.Resolve<TransitionManager>();
  ASSERT_TRUE(game.StepUntil([&] { return !transitions->IsRunning(); }));
  level = levelManager->CurrentLevel();
}

bool UIScreensFixture::StartStuffLevel() {
  testing_support::UnlockRooms(game);
  return StartTheNextStuffLevel();
}

bool UIScreensFixture::StartStuffLevel(const std::string& pictureId) {
  const auto& catalogue = game.Resolve<SearchStuffSettings>()->allLevels;
  // The slash makes the whole last part of the key match: "shed" does not find an entry ending in
  // "/garden_shed". An unknown picture returns false before any progress is changed.
  const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                  [&](const std::string& key) { return key.ends_with("/" + pictureId); });
  if (entry == catalogue.end()) return false;
  // Past the last star range every room is open.
  auto progression = game.Resolve<SettingsCatalogue>()->Get<ProgressionManagerSettings>();
  testing_support::SetStars(game, progression->StarsProgression.Progresses.back().To);
  // A reference into the stored progress, so the two writes below change the game's own record.
  auto& completed = game.Resolve<GamePlayDataService>()->GamePlayData()->StorageData().Stuff().GetData()->levelsCompleted;
  completed.assign(catalogue.size(), 0);
  // Marks just the entries before the wanted one. For the third of five entries the list becomes
  // 1, 1, 0, 0, 0; for the first it stays all zeros.
  std::fill(completed.begin(), completed.begin() + (entry - catalogue.begin()), 1);
  if (!StartTheNextStuffLevel()) return false;
  // A level may have started with another picture, so the id is compared; on false that level is
  // still running and held.
  const LevelStuffImage* picture = Stuff().StuffPresenter().Image();
  return picture && picture->Id == pictureId;
}

// Reports failure by its result instead of an ASSERT, so a caller can skip the test. After a
// timeout the level held before is kept.
bool UIScreensFixture::StartTheNextStuffLevel() {
  gameService->StartStuffLevel();
  if (!game.StepUntil([&] { return levelManager->CurrentLevel() && gameManager->IsGameplay(); })) return false;
  auto transitions = game.Resolve<TransitionManager>();
  if (!game.StepUntil([&] { return !transitions->IsRunning(); })) return false;
  level = levelManager->CurrentLevel();
  return dynamic_cast<StuffLevel*>(level.get()) != nullptr;
}

RegularLevel& UIScreensFixture::Regular() const {
  // The cast gives null both for a level of the other kind and when none is held, so one check
  // covers both.
  auto* regular = dynamic_cast<RegularLevel*>(level.get());
  if (!regular) throw std::logic_error("no regular level was started");
  return *regular;
}

StuffLevel& UIScreensFixture::Stuff() const {
  auto* stuff = dynamic_cast<StuffLevel*>(level.get());
  if (!stuff) throw std::logic_error("no hidden-stuff level was started");
  return *stuff;
}

// When no point of the item is on top, nothing is sent and no frames run.
bool UIScreensFixture::Tap(const SelectableItem& item, int frames) {
  auto point = testing_support::TapPointOf(item);
  if (!point) return false;
  TapWorld(*point, frames);
  return true;
}

void UIScreensFixture::TapWorld(Vector2 world, int frames) {
  const Vector3 point{world.x, world.y, 0};
  // The select is sent only when something selectable lies at the point, and ahead of the
  // finger-down. The finger-down is sent either way, which is how a tap on an empty spot reaches
  // the level.
  if (const auto* collider = testing_support::TopSelectableAt(world)) {
    touch->OnItemSelected(*collider->gameObject().GetComponent<platform::touch::Selectable>(), point);
  }
  touch->OnFingerDown(point);
  game.Step(frames);
}

std::filesystem::path UIScreensFixture::ScreenshotFile(const std::string& name) {
  // On Linux this link names the running program, so the folder does not depend on the working
  // directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots" / name;
}

bool UIScreensFixture::SaveScreenshot(const std::string& name, int width, int height) {
  return game.SaveScreenshot(ScreenshotFile(name), width, height);
}

}  // namespace game::ui_screens_test
