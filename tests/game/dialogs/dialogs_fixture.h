#pragma once
// The whole headless game at the menu with the dialogs' real templates: the fixture of the pause and
// dialog tests. Taps go straight to the buttons' click (as a pointer would) and steps are frames of
// the manual clock.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/states/game_manager.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/ui/dialogs/level/rewarded_placement.h"
#include "game/ui/views/view_dialog_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/gui/button.h"
#include "tests/support/headless_game.h"

namespace game::dialogs_test {

// Records what the dialogs send, as "name value value ...".
class RecordingAnalytics final : public IAnalyticsService {
 public:
  void SetSendingActive(bool) override {}
  void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool applyBaseParameters) override;
  std::vector<std::string> lines;
};

// A rewarded placement whose answer the test chooses; `late` keeps the callback for Answer.
class ScriptedRewarded final : public IRewardedPlacement {
 public:
  bool IsReady() const override { return ready; }
  void Show(const std::string& placement, RewardCallback callback) override;
  void Answer(bool rewarded);
  bool ready = true;
  bool reward = true;
  bool late = false;
  std::vector<std::string> shows;
  std::vector<RewardCallback> pending;
};

class DialogsFixture : public ::testing::Test {
 public:
  static void Click(platform::gui::Button* button);
  // The click reaches the button only while it and the groups above it take taps.
  static bool Takes(platform::gui::Button* button);

 protected:
  DialogsFixture();

  void StepSeconds(double seconds) { game.Step(game.FramesFor(seconds)); }
  void StartRegularLevel();
  void StartStuffLevel();
  bool IsMenu() { return gameManager->IsMenu(); }

  testing_support::HeadlessGame game{{.autoConsent = true, .store = nullptr}};
  std::shared_ptr<GameManager> gameManager;
  std::shared_ptr<GameService> gameService;
  std::shared_ptr<LevelManager> levelManager;
  std::shared_ptr<ViewDialogService> dialogs;
  std::shared_ptr<ViewModelService> viewModels;
  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
  std::shared_ptr<ScriptedRewarded> rewarded = std::make_shared<ScriptedRewarded>();
};

}  // namespace game::dialogs_test
