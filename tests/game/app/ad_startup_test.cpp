// The ad system through the real composition root: what the mediation SDK hears before and after the
// consent gate, the menu banner, and what the logs never show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/loading/game_loader.h"
#include "game/core/states/game_manager.h"
#include "game/economy/ads/ad_settings.h"
#include "game/economy/ads/ad_system.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog_opener.h"
#include "platform/app/log.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/sdk_suite.h"
#include "tests/support/headless_game.h"
#include "tests/support/privacy_dialog_taps.h"

namespace game {
namespace {

using testing_support::HeadlessGame;
using testing_support::TapAccept;

// The index of the first call of that name and arguments; the log's size when there is none.
size_t IndexOf(const platform::sdk::SdkCallLog& log, const std::string& name, const std::string& arguments = "") {
  const auto& calls = log.Calls();
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].name == name && (arguments.empty() || calls[i].arguments == arguments)) return i;
  }
  return calls.size();
}

// First run: the privacy dialog waits for the player while the SDK starts and loads; the SDK must
// hear "no consent" first and "consent" only from the gate.
TEST(AdStartup, TheSdkHearsNoConsentFirstAndLoadsBeforeTheGateAreRecordedInOrder) {
  HeadlessGame game;
  game.Start();
  auto sdk = game.Host().Services().sdks->Mediation();
  auto loader = game.Resolve<GameLoader>();
  ASSERT_TRUE(game.StepUntil([&] { return sdk->CallLog().Contains("LoadRewardedAd"); }));
  EXPECT_FALSE(loader->IsGateOpened());
  EXPECT_FALSE(sdk->HasUserConsent());
  EXPECT_EQ(sdk->LoadsBeforeConsent(), 2) << "one interstitial and one rewarded load";

  TapAccept(game);
  ASSERT_TRUE(loader->IsGateOpened());
  const auto& log = sdk->CallLog();
  const size_t no = IndexOf(log, "SetHasUserConsent", "False");
  const size_t init = IndexOf(log, "InitializeSdk");
  const size_t load = IndexOf(log, "LoadInterstitial");
  const size_t yes = IndexOf(log, "SetHasUserConsent", "True");
  EXPECT_EQ(no, 0u);
  EXPECT_LT(no, init);
  EXPECT_LT(init, load);
  EXPECT_LT(load, yes);
  EXPECT_LT(yes, log.Calls().size());
  EXPECT_TRUE(sdk->HasUserConsent());
  EXPECT_EQ(sdk->LoadsBeforeConsent(), 2) << "nothing counted after the gate";
}

TEST(AdStartup, TheMenuShowsTheBootstrapBannerAndNoLogLineEverHoldsTheSdkKey) {
  platform::LogCapture logs;
  HeadlessGame game({.autoConsent = true, .store = nullptr});
  game.Start();
  auto sdk = game.Host().Services().sdks->Mediation();
  auto adSystem = game.Resolve<AdSystem>();
  ASSERT_TRUE(game.StepUntil([&] { return !sdk->VisibleBanners().empty(); }, game.FramesFor(15.0)));
  EXPECT_TRUE(adSystem->Banner()->IsShowing());
  EXPECT_TRUE(logs.Contains("[AdSystem] Banner try show ad: bootstrap"));
  EXPECT_TRUE(logs.Contains("[MediationSdk] ShowBanner")) << "verbose logging is on";

  const std::string key = game.Resolve<AdSettings>()->MediationSettings.SDKKey;
  ASSERT_FALSE(key.empty()) << "the content's settings name a key";
  EXPECT_TRUE(sdk->HasSdkKey());
  for (const auto& line : logs.Lines()) EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
}

}  // namespace
}  // namespace game
