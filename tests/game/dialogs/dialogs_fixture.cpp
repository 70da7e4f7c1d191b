/*
 * Starts the headless game, waits for a settled menu and resolves the services the dialog tests
 * share. The level starters and clicks then drive that game, while the analytics and rewarded
 * doubles record what they are given.
 */
#include "tests/game/dialogs/dialogs_fixture.h"

#include "game/core/storage/game_fast_data.h"

#include <gtest/gtest.h>

#include "game/core/transitions/transition_manager.h"

namespace game::dialogs_test {

void RecordingAnalytics::SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool) {
  std::string line = analyticEvent->Name();
  // A named local keeps the entries alive for the whole loop.
  const AnalyticParameters parameters = analyticEvent->Parameters();
  for (const auto& entry : parameters.Entries()) line += " " + AnalyticValueText(entry.second);
  lines.push_back(line);
}

void ScriptedRewarded::Show(const std::string& placement, RewardCallback callback) {
  shows.push_back(placement);
  if (late) {
    pending.push_back(std::move(callback));
  } else if (callback) {
    callback(reward);
  }
}

void ScriptedRewarded::Answer(bool rewarded) {
  // The list is emptied before any callback runs, so a callback that calls Show again queues for
  // the next Answer and does not disturb this loop.
  auto callbacks = std::move(pending);
  pending.clear();
  for (auto& callback : callbacks) callback(rewarded);
}

DialogsFixture::DialogsFixture() {
  game.Start();
  // Level 1's tutorial would hold the countdown these dialogs are about.
  game.Resolve<GameFastData>()->SetIsTutorialCompleted(true);
  gameManager = game.Resolve<GameManager>();
  auto transitions = game.Resolve<TransitionManager>();
  // The menu state can be reached while a transition still runs, so both are awaited. EXPECT is
  // used because fatal assertions do not work in constructors.
  EXPECT_TRUE(game.StepUntil([&] { return gameManager->IsMenu() && !transitions->IsRunning(); }));
  gameService = game.Resolve<GameService>();
  levelManager = game.Resolve<LevelManager>();
  dialogs = game.Resolve<ViewDialogService>();
  viewModels = game.Resolve<ViewModelService>();
}

void DialogsFixture::StartRegularLevel() {
  gameService->StartRegularLevel();
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsGameplay() && levelManager->CurrentLevel(); }));
}

void DialogsFixture::StartStuffLevel() {
  gameService->StartStuffLevel();
  ASSERT_TRUE(game.StepUntil([&] { return gameManager->IsGameplay() && levelManager->CurrentLevel(); }));
}

void DialogsFixture::Click(platform::gui::Button* button) {
  ASSERT_NE(button, nullptr);
  // A tap on a covered or disabled button is dropped silently; only a null button fails the test.
  if (Takes(button)) button->OnPointerClick();
}

bool DialogsFixture::Takes(platform::gui::Button* button) {
  return button && button->gameObject().ActiveInHierarchy() && button->IsInteractable();
}

}  // namespace game::dialogs_test
