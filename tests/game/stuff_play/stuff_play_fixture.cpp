/*
 * Assembles a playable level by hand and takes it apart again, with taps sent straight to the
 * selection logics instead of through the finger layer. SetUp prepares the camera and the clock,
 * Build wires picture, model, presenter and gameplay in dependency order, and Reset drops the
 * built level and the recorded results so that one test can play several levels.
 */
#include "tests/game/stuff_play/stuff_play_fixture.h"

#include "game/level/camera/camera_controller.h"
#include "platform/scene/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace stuff_play_testing {

void StuffPlayTest::SetUp() {
  platform::scene::GameObject::Create("Main Camera").AddComponent<platform::scene::Camera>();
  // Past the miss-click cooldown of engine time 0, so the first miss of a test counts.
  layers.Step(60);
}

void StuffPlayTest::TearDown() {
  // Gameplay goes first because it was initialized with the presenter. Both are null when Build
  // has not run or Reset has already disposed of them.
  if (gameplay) gameplay->Dispose();
  if (presenter) presenter->Dispose();
}

void StuffPlayTest::Reset() {
  TearDown();
  _ends.Clear();
  gameplay.reset();
  presenter.reset();
  items.clear();
  picture = nullptr;
  completions = 0;
  failures = 0;
  gameService->collectCalls = 0;
  *crossVfx = FakeCrossVFX();
  vsfx->collected.clear();
  vsfx->denied.clear();
  vsfx->shaken.clear();
  analytics->events.clear();
}

void StuffPlayTest::Build(bool isStepByStep, std::vector<std::vector<int>> goals, std::string id) {
  auto& root = platform::scene::GameObject::Create("Picture");
  for (int i = 0; i < kItemCount; ++i) {
    auto& object = platform::scene::GameObject::Create("item_" + std::to_string(i + 1), &root.transform());
    object.transform().SetPosition({static_cast<float>(i + 1), 0.0f, 0.0f});
    auto& item = object.AddComponent<game::LevelStuffItem>();
    item.id = i + 1;
    items.push_back(&item);
  }
  picture = &root.AddComponent<game::LevelStuffImage>();
  picture->Id = std::move(id);
  picture->isStepByStep = isStepByStep;
  for (const auto& goal : goals) {
    game::StuffGoal& stuffGoal = picture->goals.emplace_back();
    // Goals point at the items themselves, so the items must exist by now. An id outside 1 to 6
    // makes Item throw std::out_of_range.
    for (int itemId : goal) stuffGoal.goals.emplace_back(&Item(itemId));
  }
  for (auto* item : items) picture->levelItems.emplace_back(item);
  auto environment = std::make_shared<game::LevelStuffEnvironment>();
  environment->LevelStuffImage = picture;

  shape = std::make_shared<game::LevelShape>(platform::Vector3{20.0f, 30.0f, 0.0f}, platform::Rect(-5, -7.5f, 10, 15));
  viewModel = std::make_shared<game::LevelStuffViewModel>(environment, shape);
  // Reads the id back from the picture, since the parameter was moved from above.
  model = std::make_shared<game::LevelStuffModel>(2, picture->Id, kLives);
  camera = std::make_shared<game::LevelStuffCamera>(&game::CameraController::Ensure(), shape);
  selection = std::make_shared<game::LevelSelection>(controller, *missClickSettings);
  presenter = std::make_shared<game::LevelStuffPresenter>(model, viewModel, camera, selection);
  gameplay = std::make_shared<game::StuffLevelGameplay>(gameService, missClickSettings, vsfx, crossVfx, adState,
                                                        dialogsState, analytics);
  gameplay->Initialize(presenter);
  // Subscribed after Initialize, so an end raised during it would not be counted.
  _ends += gameplay->OnCompleted.Subscribe([this] { ++completions; });
  _ends += gameplay->OnFailed.Subscribe([this] { ++failures; });
}

void StuffPlayTest::TapItem(int id) { selection->TouchSelectionLogic().SelectManual(Item(id)); }

// Well clear of the items, which sit at x 1 to 6 and y 0.
void StuffPlayTest::TapPicture() { selection->TouchMissClickLogic().MissClickManual({-8.0f, 10.0f, 0.0f}); }

}  // namespace stuff_play_testing
