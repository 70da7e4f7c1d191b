/*
 * Builds and takes down the level that the presenter and gameplay tests share. Build creates the
 * scene objects first, then the parts that depend on one another, and finally binds the gameplay
 * to the presenter. SetUp does not call Build, so each test can choose the item count and level
 * number.
 */
#include "tests/game/level_play/regular_level_fixture.h"

#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace level_play_testing {

void RegularLevelTest::SetUp() {
  platform::scene::GameObject::Create("Main Camera").AddComponent<platform::scene::Camera>();
  // Past the miss-click cooldown of engine time 0, so the first miss of a test counts.
  layers.Step(60);
}

void RegularLevelTest::TearDown() {
  // Either pointer may be empty here, because a test can skip Build or drop the level itself. The
  // gameplay goes first, while the presenter it was initialised with is still intact.
  if (gameplay) gameplay->Dispose();
  if (presenter) presenter->Dispose();
}

void RegularLevelTest::Build(int itemCount, int levelNumber) {
  auto& picture = platform::scene::GameObject::Create("Items");
  for (int i = 0; i < itemCount; ++i) {
    auto& object = platform::scene::GameObject::Create("cat_" + std::to_string(i + 1), &picture.transform());
    // Index and id differ by one: Item(0) is cat_1 with id 1 at (1, 1).
    object.transform().SetPosition({static_cast<float>(i + 1), static_cast<float>(i + 1), 0.0f});
    auto& item = object.AddComponent<game::LevelItem>();
    item.id = i + 1;
    // Only appended to. A test that builds twice must clear the list, or Item(0) still refers to
    // the earlier level.
    items.push_back(&item);
  }
  auto& image = picture.AddComponent<game::LevelImage>();
  auto environment = std::make_shared<game::LevelRegularEnvironment>();
  environment->LevelImage = &image;

  game::LevelRegularConfig config;
  config.BaseName = "Pond Cat_2";
  config.name = "level_3";
  auto typeSettings = std::make_shared<const game::LevelTypeSettings>();
  model = std::make_shared<game::LevelRegularModel>(levelNumber, std::make_shared<const game::LevelRegularConfig>(config),
                                                    typeSettings, itemCount);
  shape = std::make_shared<game::LevelShape>(platform::Vector3{20.0f, 30.0f, 0.0f}, platform::Rect(-10, -15, 20, 30));
  // The view model and the camera get the same shape, so both work from one picture rectangle.
  viewModel = std::make_shared<game::LevelRegularViewModel>(environment, shape);
  camera = std::make_shared<game::LevelRegularCamera>(shape);
  selection = std::make_shared<game::LevelSelection>(controller, *missClickSettings);
  timer = std::make_shared<game::LevelTimer>(kEstimatedTime);
  presenter = std::make_shared<game::LevelRegularPresenter>(model, viewModel, camera, selection, timer);
  gameplay = std::make_shared<game::RegularLevelGameplay>(gameService, missClickSettings, crossVfx, vsfx, adState,
                                                          dialogsState, analytics);
  gameplay->Initialize(presenter);
  // Assigning the connection on a rebuild replaces the subscription to the previous gameplay. The
  // completions count itself carries on.
  _completed = gameplay->OnCompleted.Subscribe([this] { ++completions; });
}

// Hands the item straight to the selection logic, so no tap position or collider is involved.
void RegularLevelTest::SelectItem(int index) { selection->TouchSelectionLogic().SelectManual(Item(index)); }

}  // namespace level_play_testing
