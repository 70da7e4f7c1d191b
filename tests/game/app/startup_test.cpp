// The start from the first engine callback to the first menu frame, through the real composition
// root, on each of the three consent paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/app/loading/game_loader.h"
#include "game/core/states/game_manager.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog_opener.h"
#include "platform/app/log.h"
#include "platform/sdk/consent_management_sdk.h"
#include "tests/support/headless_game.h"
#include "tests/support/privacy_dialog_taps.h"

namespace game {
namespace {

using testing_support::HeadlessGame;
using testing_support::TapAccept;

const std::vector<std::string> kFunnel = {"01_app_start", "02_init_start", "03_init_finish", "06_main_screen_shown"};

bool MenuShown(HeadlessGame& game) {
  return game.Resolve<GameManager>()->IsMenu() && game.TechnicalSteps().size() == kFunnel.size();
}

enum class ConsentPath { Stored, StoredButCmpRequired, FirstRun };

struct PathCase {
  const char* name;
  ConsentPath path;
  bool logsRequest;
  bool gateOpensInStart;
};

class ConsentPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ConsentPathTest, EndsInTheMenuWithTheFunnelInOrder) {
  const auto& param = GetParam();
  HeadlessGame game;
  if (param.path != ConsentPath::FirstRun) game.Store().SetString("is_gdpr_applied", "true");
  if (param.path == ConsentPath::StoredButCmpRequired) {
    game.Host().Services().consentSdk->ScriptStatus(platform::sdk::ConsentStatus::Required);
  }
  platform::LogCapture log;

  game.Start();

  auto loader = game.Resolve<GameLoader>();
  EXPECT_EQ(loader->IsGateOpened(), param.gateOpensInStart);
  EXPECT_EQ(log.Contains("[ConsentFlow] Consent requested"), param.logsRequest);
  if (param.gateOpensInStart) {
    // The menu transition starts inside the same call.
    EXPECT_EQ(game.Resolve<GameManager>()->CurrentGameState(), GameState::Loading);
  } else {
    game.Step(120);
    EXPECT_FALSE(loader->IsGateOpened());
    EXPECT_TRUE(game.TechnicalSteps().empty());
    TapAccept(game);
    EXPECT_TRUE(loader->IsGateOpened());
    EXPECT_TRUE(log.Contains("[ConsentFlow] Consent request finished with status: True"));
  }

  ASSERT_TRUE(game.StepUntil([&] { return MenuShown(game); }));
  EXPECT_EQ(game.TechnicalSteps(), kFunnel);
  EXPECT_EQ(game.TechnicalFirstStart(), (std::vector<bool>{true, true, true, true}));
  const auto& mediation = game.Host().Services().sdks->Mediation()->CallLog();
  // "No" from the ad system's start, before anything else; "yes" once, from the gate.
  std::vector<std::string> consent;
  for (const auto& call : mediation.Calls()) {
    if (call.name == "SetHasUserConsent") consent.push_back(call.arguments);
  }
  EXPECT_EQ(consent, (std::vector<std::string>{"False", "True"}));
  EXPECT_EQ(mediation.IndexOf("SetHasUserConsent"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Paths, ConsentPathTest,
                         ::testing::Values(PathCase{"Stored", ConsentPath::Stored, false, true},
                                           PathCase{"StoredButCmpRequired", ConsentPath::StoredButCmpRequired, true,
                                                    true},
                                           PathCase{"FirstRun", ConsentPath::FirstRun, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Startup, EventsRaisedBeforeTheGateWaitAndComeFirstAfterIt) {
  HeadlessGame game;
  game.Start();
  TapAccept(game);  // the dialog's pop-up event is sent while sending is still off
  ASSERT_TRUE(game.StepUntil([&] { return MenuShown(game); }));
  const auto names = game.AnalyticsEventNames();
  const auto popup = std::find(names.begin(), names.end(), "pop_up");
  ASSERT_NE(popup, names.end());
  // Ahead of it only the A/B group, the other event raised before the gate (its answer may come while
  // the dialog pops up), and the funnel behind it.
  for (auto name = names.begin(); name != popup; ++name) EXPECT_EQ(*name, "ab_group");
  EXPECT_LT(popup, std::find(names.begin(), names.end(), "technical"));
  EXPECT_EQ(game.Store().GetString("is_gdpr_applied"), "true");
}

TEST(Startup, TheNextRunReadsFirstLaunchFalseAndAsksForNothing) {
  auto store = std::make_shared<platform::storage::MemoryPreferenceStore>();
  {
    HeadlessGame first({.autoConsent = true, .store = store});
    first.Start();
    ASSERT_TRUE(first.StepUntil([&] { return MenuShown(first); }));
    first.Shutdown();  // quitting loses focus first, which ends the first run
  }
  HeadlessGame second({.autoConsent = false, .store = store});
  platform::LogCapture log;
  second.Start();
  EXPECT_FALSE(log.Contains("[ConsentFlow] Consent requested"));
  ASSERT_TRUE(second.StepUntil([&] { return MenuShown(second); }));
  EXPECT_EQ(second.TechnicalFirstStart(), (std::vector<bool>{false, false, false, false}));
}

TEST(Startup, FocusLostDuringTheLoadKeepsTheFlagReadAtItsStart) {
  HeadlessGame game;
  game.Store().SetString("is_gdpr_applied", "true");
  game.Start();
  game.Step(5);
  game.Host().Engine().SetFocused(false);
  game.Host().Engine().SetFocused(true);
  ASSERT_TRUE(game.StepUntil([&] { return MenuShown(game); }));
  EXPECT_EQ(game.TechnicalFirstStart(), (std::vector<bool>{true, true, true, true}));
  // Back in the game during the first run: it is still the first launch.
  EXPECT_EQ(game.Store().GetString("is_first_launch"), "true");
}

TEST(Startup, ShutdownAfterTheMenuIsClean) {
  HeadlessGame game({.autoConsent = true, .store = nullptr});
  game.Start();
  ASSERT_TRUE(game.StepUntil([&] { return MenuShown(game); }));
  bool focusLostFirst = false;
  auto& engine = game.Host().Engine();
  auto focus = engine.OnFocusChanged.Subscribe([&](bool focused) { focusLostFirst = !focused; });
  auto quit = engine.OnQuit.Subscribe([&] { EXPECT_TRUE(focusLostFirst); });
  game.Shutdown();
  EXPECT_TRUE(engine.IsShutDown());
  EXPECT_TRUE(game.Host().Container().IsDisposed());
}

}  // namespace
}  // namespace game
