// The pause over the whole game: whatever covers a running level (each dialog kind, a full-screen
// ad, the window losing focus) holds its countdown, and the level runs on when it has gone. The
// clock is the fixture's manual one, so every second is counted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/pause/pause_manager.h"
#include "game/core/pause/pause_service.h"
#include "game/economy/ads/ad_system.h"
#include "game/level/flow/regular_level.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_timer.h"
#include "game/ui/dialogs/exit/exit_dialog_view_model.h"
#include "game/ui/dialogs/lives/lives_dialog_view_model.h"
#include "game/ui/dialogs/no_internet/no_internet_dialog_view_model.h"
#include "game/ui/dialogs/rate_us/rate_us_dialog_view_model.h"
#include "game/ui/dialogs/restart/restart_dialog_view_model.h"
#include "game/ui/dialogs/settings/settings_dialog_view_model.h"
#include "game/ui/ux/ux_service.h"
#include "tests/game/dialogs/dialogs_fixture.h"

namespace game::dialogs_test {
namespace {

// Keeps each notification in order, repeats included, so a test can check how often a state was
// sent as well as which one.
class RecordingPauseable final : public IPauseable {
 public:
  void Pause(bool pause) override { calls.push_back(pause); }
  std::vector<bool> calls;
};

// Traced for the first observer: false on joining, true from Pause, true again from the second
// Pause, false from UnPause, four calls in all. The late one joins during the pause and so gets
// true, true, false.
TEST(PauseServiceTest, ANewcomerLearnsTheStateFirstAndEverySetReachesEveryObserverAgain) {
  auto manager = std::make_shared<PauseManager>();
  PauseService service(manager);
  service.Initialize();
  auto first = std::make_shared<RecordingPauseable>();
  service.AddObserver(first);
  manager->Pause();
  auto late = std::make_shared<RecordingPauseable>();
  service.AddObserver(late);
  manager->Pause();  // a second covering dialog: paused again, value unchanged
  manager->UnPause();
  EXPECT_EQ(first->calls, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(late->calls, (std::vector<bool>{true, true, false})) << "paused at once, before it is in the list";
  // One observer leaves by RemoveObserver and the other is still registered at Dispose, so the
  // last Pause checks both ways of going silent.
  service.RemoveObserver(first);
  service.Dispose();
  manager->Pause();
  EXPECT_EQ(first->calls.size(), 4u);
  EXPECT_EQ(late->calls.size(), 3u) << "after Dispose nothing is pushed";
  EXPECT_THROW(PauseService(nullptr), platform::ArgumentNullException);
}

// Covering and uncovering are one pair: cover returns a closure that holds whatever is needed to
// undo it, so the test body stays the same for dialogs, ads and focus.
struct CoverCase {
  const char* name;
  // Covers the level; returns what takes the cover away again.
  std::function<std::function<void()>(DialogsFixture&, testing_support::HeadlessGame&)> cover;
};

template <typename M>
CoverCase DialogCase(const char* name) {
  // The model is resolved inside the lambda because the cases are built when the tests are
  // registered, before any fixture has a game.
  return {name, [](DialogsFixture&, testing_support::HeadlessGame& game) -> std::function<void()> {
            auto model = game.Resolve<ViewModelService>()->CreateAndShowIfNotExist<M>(nullptr);
            return [model] { model->HideViewAndDispose(nullptr); };
          }};
}

class PauseCoverTest : public DialogsFixture, public ::testing::WithParamInterface<CoverCase> {
 protected:
  // Works only after StartRegularLevel, since the cast fails for any other kind of level. The
  // check is an EXPECT because a fatal assertion cannot be used in a function that returns a
  // value.
  LevelTimer& Timer() {
    auto* level = dynamic_cast<RegularLevel*>(levelManager->CurrentLevel().get());
    EXPECT_NE(level, nullptr);
    return level->RegularPresenter().Timer();
  }
};

TEST_P(PauseCoverTest, TheCountdownHoldsWhileCoveredAndRunsOnAfter) {
  StartRegularLevel();
  StepSeconds(1.0);
  const float running = Timer().RemainingTime();
  StepSeconds(2.0);
  // Two seconds must cost more than 1.5, which leaves half a second of slack. Without this check a
  // timer that never ran would also pass the hold below.
  ASSERT_LT(Timer().RemainingTime(), running - 1.5f) << "the countdown runs before anything covers it";

  auto uncover = GetParam().cover(*this, game);
  // The second before held is read lets the cover settle, so countdown time spent while it was
  // still opening is not blamed on the pause.
  StepSeconds(1.0);
  EXPECT_TRUE(game.Resolve<PauseManager>()->IsPaused());
  const float held = Timer().RemainingTime();
  StepSeconds(10.0);
  EXPECT_FLOAT_EQ(Timer().RemainingTime(), held) << "ten seconds under the cover cost nothing";

  uncover();
  // Gives the cover time to go before the resumed value is taken; the two seconds after it are
  // then measured on a running level.
  StepSeconds(1.0);
  EXPECT_FALSE(game.Resolve<PauseManager>()->IsPaused());
  const float resumed = Timer().RemainingTime();
  StepSeconds(2.0);
  EXPECT_LT(Timer().RemainingTime(), resumed - 1.5f) << "the countdown runs again";
}

INSTANTIATE_TEST_SUITE_P(
    Covers, PauseCoverTest,
    ::testing::Values(
        DialogCase<SettingsDialogViewModel>("Settings"), DialogCase<ExitDialogViewModel>("Exit"),
        DialogCase<RestartDialogViewModel>("Restart"), DialogCase<LivesDialogViewModel>("Lives"),
        DialogCase<RateUsDialogViewModel>("RateUs"),
        CoverCase{"NoInternet",
                  [](DialogsFixture&, testing_support::HeadlessGame& game) -> std::function<void()> {
                    // Shown with its own call and only hidden afterwards, not disposed, so it
                    // cannot use DialogCase.
                    auto model = game.Resolve<ViewModelService>()->GetOrCreateIfNotExist<NoInternetDialogViewModel>();
                    model->ShowViewWithClose();
                    return [model] { model->HideView(nullptr); };
                  }},
        CoverCase{"FullScreenAd",
                  [](DialogsFixture&, testing_support::HeadlessGame& game) -> std::function<void()> {
                    auto placement = game.Resolve<IRewardedPlacement>();
                    auto ads = game.Resolve<AdSystem>();
                    // An ad may still be loading when the level starts, so the placement is
                    // awaited before Show.
                    EXPECT_TRUE(game.StepUntil([&] { return placement->IsReady(); }));
                    // No reward callback: the case is about the ad covering the level, not about
                    // what it pays.
                    placement->Show("add_time", nullptr);
                    EXPECT_TRUE(game.StepUntil([&] { return ads->IsShowing(); }));
                    // Nothing closes the ad from here. Uncovering means stepping frames until it
                    // has ended by itself.
                    return [&game, ads] { EXPECT_TRUE(game.StepUntil([&] { return !ads->IsShowing(); }, 3600)); };
                  }},
        CoverCase{"FocusLost",
                  [](DialogsFixture&, testing_support::HeadlessGame& game) -> std::function<void()> {
                    // Focus comes back at once, yet the level stays paused: the dialog opened by
                    // the loss is the cover, and it has to be dismissed.
                    game.Host().Engine().SetFocused(false);
                    game.Host().Engine().SetFocused(true);
                    // The pause dialog opened; continue is how the player resumes.
                    return [&game] {
                      auto settings = game.Resolve<ViewModelService>()->GetOrCreateIfNotExist<SettingsDialogViewModel>();
                      // Inside a lambda ASSERT leaves only the lambda, which must therefore return
                      // void.
                      ASSERT_NE(settings->ModelView(), nullptr);
                      DialogsFixture::Click(settings->ModelView()->Parts().continueButton);
                    };
                  }}),
    [](const ::testing::TestParamInfo<CoverCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::dialogs_test
