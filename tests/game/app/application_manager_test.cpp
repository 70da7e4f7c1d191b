// Focus loss and the close record over the whole headless game: what each kind of moment writes under
// "close_params", when the pause dialog opens, the first-launch bookkeeping across runs, and the replay
// of a stored interrupted-level event at the next start. Runs share one store, as one device does.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/app/focus/application_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/transitions/transition_manager.h"
#include "game/economy/bonus/bonus_manager.h"
#include "game/economy/lives/lives_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/ui/dialogs/level/finish_regular_dialog_view_model.h"
#include "game/ui/dialogs/settings/settings_dialog_view_model.h"
#include "game/ui/views/view_service.h"
#include "game/ui/vm/view_model_service.h"
#include "game/core/storage/game_play_data_service.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/json/json_text.h"
#include "platform/storage/memory_preference_store.h"
#include "tests/support/headless_game.h"

namespace game {
namespace {

using platform::json::Json;
using testing_support::HeadlessGame;
using testing_support::HeadlessGameOptions;

// Reads the run's own analytics.jsonl and returns the whole parsed objects whose "name" matches,
// in file order. A file that cannot be opened gives an empty list, the same as a run that sent
// nothing, so wait for the events before trusting an empty result.
std::vector<Json> AnalyticsLines(HeadlessGame& game, const std::string& name) {
  std::vector<Json> lines;
  std::ifstream in(game.DataDir() / "analytics.jsonl");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    Json parsed = platform::json::ParseText(line, "analytics.jsonl");
    if (parsed.value("name", "") == name) lines.push_back(std::move(parsed));
  }
  return lines;
}

// Keeps one preference store across several runs of the game, so what one run writes is what the
// next one starts from. Tests move between runs only through StartRun.
class ApplicationManagerTest : public ::testing::Test {
 protected:
  // A new run over the same store; the previous run shuts down first, as a closed app does.
  HeadlessGame& StartRun() {
    // The old game has to go before the new one is built: make_unique alone would construct the
    // new run first, and the old run's shut-down would then write its focus loss over a store
    // already in use.
    game.reset();
    game = std::make_unique<HeadlessGame>(HeadlessGameOptions{.autoConsent = true, .store = store});
    game->Start();
    auto transitions = game->Resolve<TransitionManager>();
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function and this
    // one returns a reference. The menu state alone is not enough; the transition into it must
    // also have ended.
    EXPECT_TRUE(game->StepUntil([&] { return Manager().IsMenu() && !transitions->IsRunning(); }));
    return *game;
  }

  // Steps until the menu's funnel step is written, by which time the consent gate has let the
  // start-up events through.
  void WaitForStartEvents() {
    EXPECT_TRUE(game->StepUntil([&] {
      for (const auto& step : game->TechnicalSteps()) {
        if (step == "06_main_screen_shown") return true;
      }
      return false;
    }));
    game->Step(10);
  }

  // Pass PreGameplay to stop on the loading screen, or Gameplay to stop in the running level. The
  // ASSERT leaves only this helper on failure, so the calling test goes on.
  void StartRegularLevelUntil(GameState state) {
    game->Resolve<GameService>()->StartRegularLevel();
    auto levels = game->Resolve<LevelManager>();
    ASSERT_TRUE(game->StepUntil([&] { return levels->CurrentLevel() && Manager().CurrentGameState() == state; }));
  }

  void SetFocused(bool focused) { game->Host().Engine().SetFocused(focused); }
  GameManager& Manager() { return *game->Resolve<GameManager>(); }
  // Parses what is in the store, not the game's in-memory record, so it shows what a later start
  // would find.
  Json StoredClose() const { return platform::json::ParseText(store->GetString("close_params"), "close_params"); }
  bool IsSettingsDialogShowing() {
    return game->Resolve<ViewModelService>()->GetOrCreateIfNotExist<SettingsDialogViewModel>()->IsShowing();
  }

  // Declared before the game so that it is destroyed after it: the last run's shut-down still
  // writes here.
  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  std::unique_ptr<HeadlessGame> game;
};

enum class Moment { Menu, Gameplay, LoadingScreen, FinishDialogShowing, InfiniteLives };

// The three flags are the expected "isInterruptGameProcess", "IsPromptValid" and visible settings
// dialog. They vary independently: a showing finish dialog keeps the prompt but neither interrupts
// nor pauses, while infinite lives drop only the interruption.
struct FocusLossCase {
  const char* name;
  Moment moment;
  bool interrupted;
  bool prompt;
  bool pauses;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class FocusLossTest : public ApplicationManagerTest, public ::testing::WithParamInterface<FocusLossCase> {};

TEST_P(FocusLossTest, WritesTheCloseRecordOfTheMomentAndPausesOnlyAPlainRunningLevel) {
  const auto& param = GetParam();
  StartRun();
  switch (param.moment) {
    case Moment::Menu:
      break;
    case Moment::Gameplay:
      StartRegularLevelUntil(GameState::Gameplay);
      break;
    case Moment::LoadingScreen:
      StartRegularLevelUntil(GameState::PreGameplay);
      break;
    // The level has been reached and its finish dialog is up, so there are still finish parameters
    // to store, but the level no longer counts as interrupted.
    case Moment::FinishDialogShowing: {
      StartRegularLevelUntil(GameState::Gameplay);
      game->Resolve<ViewModelService>()->CreateAndShowIfNotExist<FinishRegularDialogViewModel>(nullptr);
      auto views = game->Resolve<ViewService>();
      ASSERT_TRUE(game->StepUntil([&] { return views->IsSafeViewShowing(); }));
      break;
    }
    case Moment::InfiniteLives:
      // Granted before the level starts, so the bonus is already running when focus is lost.
      game->Resolve<BonusManager>()->UseInfiniteLives("test", 300.0f);
      StartRegularLevelUntil(GameState::Gameplay);
      break;
  }
  // An earlier record must be replaced whole, not patched.
  store->SetString("close_params",
                   R"({"appCloseTimestampUTC":1,"appCloseTimestampLocal":1,"isInterruptGameProcess":true,)"
                   R"("promptLevelFinishName":"old","promptLevelFinish":{"old":1},"IsPromptValid":true})");
  const double before = static_cast<double>(std::time(nullptr));

  // No frame is stepped between this call and the checks, so the record and the pause dialog must
  // both be done by the time it returns.
  SetFocused(false);

  const Json close = StoredClose();
  // The seeded record says true here, so the Menu, FinishDialogShowing and InfiniteLives rows pass
  // only if the flag was really rewritten.
  EXPECT_EQ(close.at("isInterruptGameProcess").get<bool>(), param.interrupted);
  EXPECT_NEAR(close.at("appCloseTimestampUTC").get<double>(), before, 5.0);
  // The local stamp is the wall clock shifted by the zone: within a day of the UTC one.
  EXPECT_NEAR(close.at("appCloseTimestampLocal").get<double>(), before, 14.0 * 3600.0 + 5.0);
  EXPECT_EQ(close.at("IsPromptValid").get<bool>(), param.prompt);
  if (param.prompt) {
    EXPECT_EQ(close.at("promptLevelFinishName").get<std::string>(), "level_finish");
    const Json& prompt = close.at("promptLevelFinish");
    EXPECT_EQ(prompt.at("result").get<std::string>(), "interrupted");
    // Merging the new parameters into the seeded object would leave its "old" key behind.
    EXPECT_FALSE(prompt.contains("old"));
    EXPECT_EQ(prompt.at("level_number").get<int>(), 1) << "the level's own finish parameters: " << prompt.dump();
    EXPECT_EQ(prompt.at("game_mode").get<std::string>(), "regular");
  } else {
    // Without a prompt both keys are expected to be present and null; the seeded "old" name and
    // object must not survive.
    EXPECT_TRUE(close.at("promptLevelFinishName").is_null());
    EXPECT_TRUE(close.at("promptLevelFinish").is_null());
  }
  EXPECT_EQ(IsSettingsDialogShowing(), param.pauses);
}

// Each row's name becomes the test's suffix, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Moments, FocusLossTest,
    ::testing::Values(FocusLossCase{"Menu", Moment::Menu, false, false, false},
                      FocusLossCase{"Gameplay", Moment::Gameplay, true, true, true},
                      FocusLossCase{"LoadingScreen", Moment::LoadingScreen, true, true, true},
                      FocusLossCase{"FinishDialogShowing", Moment::FinishDialogShowing, false, true, false},
                      FocusLossCase{"InfiniteLives", Moment::InfiniteLives, false, true, true}),
    [](const ::testing::TestParamInfo<FocusLossCase>& info) { return std::string(info.param.name); });

// Looks at the store from inside the record's change event, which splits the focus loss into what
// came before the record and what comes after it.
TEST_F(ApplicationManagerTest, FocusLossStoresTheFlagThenFlushesTheRecordThenSavesTheDocument) {
  StartRun();
  StartRegularLevelUntil(GameState::Gameplay);
  std::string firstLaunchAtRecord;
  int savesBeforeRecord = store->SaveCount();
  // Starting at -1 makes the checks below fail if the event never fires, as does the empty flag
  // string.
  int savesAtRecord = -1;
  int writesAtRecord = -1;
  auto closeParams = game->Resolve<GameFastData>()->CloseParams();
  // The callback writes to locals by reference. Being declared after them, the connection goes
  // first, before the fixture shuts the game down and focus is lost once more.
  platform::ScopedConnection recorded = closeParams->OnChanged.Subscribe([&] {
    firstLaunchAtRecord = store->GetString("is_first_launch");
    savesAtRecord = store->SaveCount();
    writesAtRecord = store->WriteCount();
  });

  SetFocused(false);

  EXPECT_EQ(firstLaunchAtRecord, "false");
  EXPECT_GT(savesAtRecord, savesBeforeRecord) << "the flag and the record are flushed as they are written";
  EXPECT_GT(store->WriteCount(), writesAtRecord) << "the document is saved after the record";
  EXPECT_GT(store->SaveCount(), savesAtRecord);
}

// Fails one key at a time and expects the other steps of the focus loss to go ahead: the error is
// logged, the document saved and the level paused.
TEST_F(ApplicationManagerTest, AStoreWriteThatFailsOnFocusLossKeepsTheLaterWritesTheSaveAndThePause) {
  struct Case {
    const char* failingKey;
    const char* logged;
  };
  const Case cases[] = {
      {"is_first_launch", "[ApplicationManager] Cannot store the first-launch flag on focus loss"},
      {"close_params", "[ApplicationManager] Cannot store the close record on focus loss"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failingKey);
    StartRun();
    StartRegularLevelUntil(GameState::Gameplay);
    // Changed in memory only: this focus loss is the save that has to carry it.
    auto stats = game->Resolve<GamePlayDataService>()->GamePlayData()->StorageData().PlayerStatistics().GetData();
    stats->ADSRewardedLives = 42;
    // An empty object has no "isInterruptGameProcess", so finding that flag later proves this
    // focus loss wrote the record.
    store->SetString("close_params", "{}");
    platform::LogCapture log;
    store->SetFailingKeys({c.failingKey});

    SetFocused(false);
    // Lifted at once, so that regaining focus and the next shut-down can write again.
    store->SetFailingKeys({});

    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.logged));
    const Json saved = platform::json::ParseText(store->GetString("data"), "data");
    EXPECT_EQ(saved.at("player_statistics").at("ADSRewardedLives").get<int>(), 42) << "the document was saved";
    // Compared as std::string, since comparing two const char* would compare addresses. When
    // "close_params" itself fails there is no new record to check.
    if (std::string(c.failingKey) != "close_params") {
      EXPECT_TRUE(StoredClose().at("isInterruptGameProcess").get<bool>()) << "the close record was written";
    }
    EXPECT_TRUE(IsSettingsDialogShowing()) << "the level was paused";
    SetFocused(true);
  }
}

// An open settings dialog is not treated like a finish dialog: the level still counts as
// interrupted and its prompt stays valid.
TEST_F(ApplicationManagerTest, AnOpenSettingsDialogIsNotOpenedTwiceAndTheRecordStillMarksTheInterruption) {
  StartRun();
  StartRegularLevelUntil(GameState::Gameplay);
  SetFocused(false);
  auto first = game->Resolve<ViewModelService>()->GetOrCreateIfNotExist<SettingsDialogViewModel>();
  ASSERT_TRUE(first->IsShowing());
  SetFocused(true);

  SetFocused(false);

  EXPECT_EQ(game->Resolve<ViewModelService>()->GetOrCreateIfNotExist<SettingsDialogViewModel>(), first);
  ASSERT_NE(first->ModelView(), nullptr);
  EXPECT_FALSE(first->ModelView()->IsInProcess()) << "the pause enables the view at once, without the show";
  EXPECT_TRUE(StoredClose().at("isInterruptGameProcess").get<bool>());
  EXPECT_TRUE(StoredClose().at("IsPromptValid").get<bool>());
}

// In the first run the flag goes "true", "false" on focus loss, then "true" again on return,
// because the same launch continues. In the second run it stays "false" through the same round
// trip.
TEST_F(ApplicationManagerTest, TheFirstLaunchFlagSurvivesAFocusRoundTripAndIsFalseFromTheNextStart) {
  StartRun();
  const double stamp = std::stod(store->GetString("first_launch_timestamp"));
  EXPECT_NEAR(stamp, static_cast<double>(std::time(nullptr)), 600.0) << "stamped with the UTC time of the first start";

  SetFocused(false);
  EXPECT_EQ(store->GetString("is_first_launch"), "false");
  SetFocused(true);
  EXPECT_EQ(store->GetString("is_first_launch"), "true");

  // The shut-down loses focus, which ends the first run for good.
  store->SetString("first_launch_timestamp", "7");
  StartRun();
  EXPECT_EQ(store->GetString("is_first_launch"), "false");
  EXPECT_EQ(store->GetString("first_launch_timestamp"), "7") << "a later start does not stamp again";
  SetFocused(false);
  SetFocused(true);
  EXPECT_EQ(store->GetString("is_first_launch"), "false");
}

TEST_F(ApplicationManagerTest, TheStoredPromptIsSentAtTheNextStartUntilAFocusLossInTheMenuReplacesIt) {
  StartRun();
  StartRegularLevelUntil(GameState::Gameplay);
  // Taken before the focus loss, as the base for the one life charged at the next start.
  const int32_t lives = game->Resolve<LivesService>()->LivesCount();
  SetFocused(false);
  const Json prompt = StoredClose().at("promptLevelFinish");
  Json chargedRecord = StoredClose();
  chargedRecord["isInterruptCharged"] = true;

  // Killed in the background: the next start is the first thing that happens.
  StartRun();
  // Events are held until the consent gate opens, so reading the file earlier would find no
  // replay.
  WaitForStartEvents();
  const auto replayed = AnalyticsLines(*game, "level_finish");
  // Without this the loop below would pass on an empty list.
  ASSERT_FALSE(replayed.empty());
  for (const auto& line : replayed) {
    EXPECT_EQ(line.at("params"), prompt) << "sent as stored, without base parameters added again";
  }
  // The whole record is compared, timestamps included, so a fresh close record written during this
  // run would fail here. The charged mark is the only addition allowed.
  EXPECT_EQ(StoredClose(), chargedRecord) << "the replay leaves the record alone; the lives only mark it charged";
  EXPECT_EQ(game->Resolve<LivesService>()->LivesCount(), lives - 1) << "the interrupted level costs its life";

  // This run ends in the menu: its shut-down replaces the record, so the next start sends nothing.
  StartRun();
  // The wait matters even more before an emptiness check, which would pass trivially if made too
  // early.
  WaitForStartEvents();
  EXPECT_TRUE(AnalyticsLines(*game, "level_finish").empty());
  EXPECT_FALSE(StoredClose().at("isInterruptGameProcess").get<bool>());
}

// A started run supplies real services for every argument but the seventh, so the null ad system
// is the only reason to throw.
TEST_F(ApplicationManagerTest, AMissingCollaboratorIsNamedAtConstruction) {
  StartRun();
  try {
    ApplicationManager manager(game->Resolve<GameService>(), game->Resolve<GamePlayDataService>(),
                               game->Resolve<GameManager>(), game->Resolve<LevelManager>(),
                               game->Resolve<LivesService>(), game->Resolve<ViewService>(), nullptr,
                               game->Resolve<InterstitialService>(), game->Resolve<ViewDialogService>(),
                               game->Resolve<ViewModelService>(), game->Resolve<IAnalyticsService>(),
                               game->Resolve<INTPService>(), game->Resolve<IBaseAnalyticsParametersService>());
    // Reached only if construction succeeds. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "a missing ad system was accepted";
  } catch (const platform::ArgumentNullException& error) {
    EXPECT_EQ(error.ParamName(), "AdSystem");
  }
}

}  // namespace
}  // namespace game
