// The consent paths through the real composition root, as two tables: the start (what was stored
// before, what the CMP says, whether the player accepts the privacy dialog) and the settings' consent
// button afterwards (the network check against a loopback server, the CMP form's answers). Each row
// checks the stored flag, the dialogs and forms shown, when the gate opens, what every SDK is told,
// the "pop_up" events and that no log line holds a key, an app id or a device's id.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/app/loading/game_loader.h"
#include "game/core/states/game_manager.h"
#include "game/economy/ads/ad_settings.h"
#include "game/services/consent/consent_service.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog_opener.h"
#include "platform/app/log.h"
#include "platform/sdk/consent_management_sdk.h"
#include "tests/game/services/fake_http_server.h"
#include "tests/support/headless_game.h"
#include "tests/support/privacy_dialog_taps.h"

namespace game {
namespace {

using platform::sdk::ConsentFormError;
using platform::sdk::ConsentStatus;
using testing_support::HeadlessGame;
using testing_support::TapAccept;
using testing_support::HeadlessGameOptions;

constexpr size_t kFunnelSteps = 4;

bool MenuShown(HeadlessGame& game) {
  return game.Resolve<GameManager>()->IsMenu() && game.TechnicalSteps().size() == kFunnelSteps;
}

// The curl transfer of the HTTP check runs in wall time, not in the manual clock's frames.
bool StepUntilWall(HeadlessGame& game, const std::function<bool()>& predicate) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!predicate()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    game.Step();
  }
  return true;
}

ConsentService& ConsentOf(HeadlessGame& game) {
  auto* cmp = dynamic_cast<CMPService*>(game.Resolve<ICMPService>().get());
  if (!cmp) throw std::logic_error("the composition root binds another ICMPService");
  return cmp->ConsentImpl();
}

std::vector<std::string> MediationConsentCalls(HeadlessGame& game) {
  std::vector<std::string> calls;
  for (const auto& call : game.Host().Services().sdks->Mediation()->CallLog().Calls()) {
    if (call.name == "SetHasUserConsent") calls.push_back(call.arguments);
  }
  return calls;
}

std::vector<platform::json::Json> GdprPopUps(HeadlessGame& game) {
  std::vector<platform::json::Json> popUps;
  for (const auto& line : testing_support::ReadJsonLines(game.DataDir() / "analytics.jsonl")) {
    if (line.value("name", "") == "pop_up" && line["params"].value("pop_up_id", "") == "gdpr") popUps.push_back(line);
  }
  return popUps;
}

// What must never reach a log line: the ad keys and app ids of the settings and the device's ids.
void ExpectNoSecretLogged(HeadlessGame& game, const platform::LogCapture& log) {
  const auto ads = game.Resolve<AdSettings>();
  const auto& environment = *game.Host().Services().sdks->Environment();
  const std::vector<std::string> secrets = {ads->MediationSettings.SDKKey, ads->MediationSettings.UserId,
                                            ads->AdNetworkAndroidAppId, ads->AdNetworkIOSAppId,
                                            environment.DeviceId(), environment.InstallationId()};
  for (const auto& secret : secrets) {
    if (secret.empty()) continue;
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
  }
}

size_t IndexOfLine(const platform::LogCapture& log, std::string_view fragment) {
  const auto& lines = log.Lines();
  const auto found = std::find_if(lines.begin(), lines.end(),
                                  [&](const platform::LogLine& line) { return line.text.find(fragment) != std::string::npos; });
  return static_cast<size_t>(found - lines.begin());
}

// ---- The start ----------------------------------------------------------------------------------

struct StartRow {
  const char* name;
  bool storedGdpr;  // "is_gdpr_applied" from an earlier run
  ConsentStatus cmpStatus;
  std::optional<ConsentFormError> updateError;
  std::optional<ConsentFormError> formError;
  int acceptTaps;  // the player's taps on the privacy dialog's accept button
  // Expected:
  bool requested;         // the gate's first read (full mode) finds no consent and asks
  bool dialog;            // the privacy dialog shows
  bool gateOpensInStart;  // inside the container's initialise step
  bool gateOpens;
};

void PrintTo(const StartRow& row, std::ostream* os) { *os << row.name; }

class ConsentStartTest : public ::testing::TestWithParam<StartRow> {};

TEST_P(ConsentStartTest, TheGateFollowsTheStoredStateAndThePlayerAndNeverAsksTheCmp) {
  const auto& row = GetParam();
  // A loopback page the consent check would reach: the start must not ask it.
  testing::FakeHttpServer page(200);
  HeadlessGameOptions options;
  options.networkStatus = std::make_shared<NetworkStatusProvider>(HttpCheckSettings{page.Url(), 5000, 3}, false);
  HeadlessGame game(options);
  if (row.storedGdpr) game.Store().SetString("is_gdpr_applied", "true");
  auto& cmp = *game.Host().Services().consentSdk;
  cmp.ScriptStatus(row.cmpStatus);
  cmp.ScriptUpdateError(row.updateError);
  cmp.ScriptFormError(row.formError);
  platform::LogCapture log;

  game.Start();

  auto loader = game.Resolve<GameLoader>();
  auto opener = game.Resolve<GDPRDialogOpener>();
  EXPECT_EQ(log.Contains("[ConsentFlow] Consent requested"), row.requested);
  EXPECT_EQ(opener->Dialog() != nullptr, row.dialog);
  EXPECT_EQ(loader->IsGateOpened(), row.gateOpensInStart);

  const auto& sdks = *game.Host().Services().sdks;
  if (!row.gateOpensInStart) {
    // While the dialog waits nothing starts and nothing is sent; the ad SDK only heard "no".
    game.Step(row.acceptTaps > 0 ? 120 : 300);
    EXPECT_FALSE(loader->IsGateOpened());
    EXPECT_NE(opener->Dialog(), nullptr);
    EXPECT_TRUE(game.AnalyticsEventNames().empty());
    EXPECT_EQ(sdks.ProductAnalytics()->CallLog().Count("Initialize"), 0u);
    EXPECT_EQ(sdks.ProductAnalytics()->CallLog().Count("ReportEvent"), 0u);
    EXPECT_EQ(sdks.Attribution()->CallLog().Count("Start"), 0u);
    EXPECT_EQ(sdks.Backend()->CallLog().Count("CheckAndFixDependenciesAsync"), 0u);
    EXPECT_EQ(MediationConsentCalls(game), (std::vector<std::string>{"False"}));
    EXPECT_NE(game.Store().GetString("is_gdpr_applied"), "true");
    if (row.acceptTaps > 0) {
      TapAccept(game, row.acceptTaps);
      EXPECT_TRUE(loader->IsGateOpened());
      EXPECT_TRUE(log.Contains("[ConsentFlow] Consent request finished with status: True"));
    }
  }
  EXPECT_EQ(loader->IsGateOpened(), row.gateOpens);

  if (row.gateOpens) {
    ASSERT_TRUE(game.StepUntil([&] { return MenuShown(game); }));
    EXPECT_EQ(game.Store().GetString("is_gdpr_applied"), "true");
    EXPECT_EQ(opener->Dialog(), nullptr);
    // The gate's order: the ad SDK's consent, the back-end, the two adapters, then sending.
    EXPECT_EQ(MediationConsentCalls(game), (std::vector<std::string>{"False", "True"}));
    EXPECT_EQ(sdks.Backend()->CallLog().Count("CheckAndFixDependenciesAsync"), 1u);
    EXPECT_EQ(sdks.ProductAnalytics()->CallLog().Count("Initialize"), 1u);
    EXPECT_EQ(sdks.Attribution()->CallLog().Count("Start"), 1u);
    EXPECT_LT(IndexOfLine(log, "[BackendSdkSystem] Start resolving dependencies"), IndexOfLine(log, "Initialize adapters"));
    EXPECT_LT(IndexOfLine(log, "Initialize adapters"), log.Lines().size());
    EXPECT_GT(sdks.ProductAnalytics()->CallLog().Count("ReportEvent"), 0u);
    EXPECT_EQ(ConsentOf(game).ResultReason(),
              row.requested ? ConsentResultReason::UserAcceptPreviously : ConsentResultReason::DoNotRequested);
    EXPECT_TRUE(ConsentOf(game).HasUserConsent());
  }
  if (row.requested) {
    EXPECT_EQ(ConsentOf(game).Mode(), ConsentServiceMode::GDPROnly);
  }

  // One "pop_up" for the one accepted dialog.
  const auto popUps = GdprPopUps(game);
  ASSERT_EQ(popUps.size(), row.dialog && row.acceptTaps > 0 ? 1u : 0u);
  if (!popUps.empty()) {
    EXPECT_EQ(popUps[0]["params"].value("show_reason", ""), "first_launch");
    EXPECT_EQ(popUps[0]["params"].value("result", ""), "applied");
  }

  // The start never consults the CMP nor checks the network, whatever the CMP would answer.
  EXPECT_TRUE(cmp.CallLog().Calls().empty()) << cmp.CallLog().Names().front();
  EXPECT_EQ(cmp.GetConsentStatus(), row.cmpStatus);
  EXPECT_FALSE(log.Contains("Network check:"));
  EXPECT_TRUE(page.RequestLines().empty());
  EXPECT_EQ(ConsentOf(game).RequestError().has_value(), false);
  ExpectNoSecretLogged(game, log);
}

const ConsentFormError kUpdateFailed{11, "update failed (simulated)"};
const ConsentFormError kFormFailed{12, "form failed (simulated)"};

INSTANTIATE_TEST_SUITE_P(
    Rows, ConsentStartTest,
    ::testing::Values(
        StartRow{"FirstRunCmpNotRequired", false, ConsentStatus::NotRequired, {}, {}, 1, true, true, false, true},
        StartRow{"FirstRunCmpRequired", false, ConsentStatus::Required, {}, {}, 1, true, true, false, true},
        StartRow{"FirstRunCmpUnknownWithErrorsScripted", false, ConsentStatus::Unknown, kUpdateFailed, kFormFailed, 1,
                 true, true, false, true},
        StartRow{"FirstRunAcceptTappedTwice", false, ConsentStatus::NotRequired, {}, {}, 2, true, true, false, true},
        StartRow{"FirstRunDialogLeftOpen", false, ConsentStatus::NotRequired, {}, {}, 0, true, true, false, false},
        StartRow{"StoredCmpNotRequired", true, ConsentStatus::NotRequired, {}, {}, 0, false, false, true, true},
        StartRow{"StoredCmpObtained", true, ConsentStatus::Obtained, {}, {}, 0, false, false, true, true},
        StartRow{"StoredCmpRequired", true, ConsentStatus::Required, {}, {}, 0, true, false, true, true},
        StartRow{"StoredCmpUnknownWithErrorsScripted", true, ConsentStatus::Unknown, kUpdateFailed, kFormFailed, 0,
                 true, false, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The settings' consent button after the start ----------------------------------------------

enum class Page { Answers200, Answers503, Offline };

struct ReopenRow {
  const char* name;
  ConsentStatus cmpStatus;
  Page page;
  std::optional<ConsentFormError> formError;
  // Expected:
  bool formShown;
  bool refused;  // "[ConsentService] CMP window not required."
  ConsentResultReason reason;
  const char* networkCheck;  // the logged status
};

void PrintTo(const ReopenRow& row, std::ostream* os) { *os << row.name; }

class ConsentReopenTest : public ::testing::TestWithParam<ReopenRow> {};

TEST_P(ConsentReopenTest, TheCmpChoicesReopenOnlyOverTheNetworkAndLeaveTheGateAlone) {
  const auto& row = GetParam();
  testing::FakeHttpServer page(row.page == Page::Answers503 ? 503 : 200);
  HeadlessGameOptions options;
  options.networkStatus = std::make_shared<NetworkStatusProvider>(HttpCheckSettings{page.Url(), 5000, 3},
                                                                 row.page == Page::Offline);
  HeadlessGame game(options);
  game.Store().SetString("is_gdpr_applied", "true");
  auto& cmp = *game.Host().Services().consentSdk;
  cmp.ScriptStatus(row.cmpStatus);
  cmp.ScriptFormError(row.formError);
  platform::LogCapture log;
  game.Start();
  ASSERT_TRUE(game.StepUntil([&] { return MenuShown(game); }));
  const auto requestsAtMenu = log.Count("[ConsentFlow] Consent requested");

  auto& consent = ConsentOf(game);
  std::vector<bool> completions;
  platform::ScopedConnection done =
      consent.OnConsentRequestComplete.Subscribe([&](bool has) { completions.push_back(has); });
  // What the settings dialog's consent button calls.
  auto request = game.Resolve<ICMPService>()->ReRequestCMP();
  ASSERT_TRUE(StepUntilWall(game, [&] { return request.IsCompleted(); }));

  EXPECT_EQ(request.IsFaulted(), row.refused);
  if (row.refused) {
    try {
      request.Result();
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "[ConsentService] CMP window not required.");
    }
    EXPECT_TRUE(completions.empty());
  } else {
    EXPECT_EQ(completions, (std::vector<bool>{true}));  // GDPR-only: the accepted GDPR layer decides
    EXPECT_EQ(consent.ResultReason(), row.reason);
  }
  EXPECT_EQ(consent.Mode(), ConsentServiceMode::GDPROnly);
  EXPECT_EQ(cmp.CallLog().Count("ShowPrivacyOptionsForm"), row.formShown ? 1u : 0u);
  EXPECT_EQ(cmp.CallLog().Count("LoadAndShowConsentFormIfRequired"), 0u);
  EXPECT_EQ(cmp.CallLog().Count("RequestConsentInfoUpdate"), 0u);
  EXPECT_EQ(log.Count(std::string("Network check: ") + row.networkCheck), 1u);
  EXPECT_EQ(page.RequestLines().size(), row.page == Page::Offline ? 0u : 1u);
  if (row.page != Page::Offline) {
    EXPECT_EQ(page.RequestLines()[0].rfind("HEAD / ", 0), 0u) << page.RequestLines()[0];
  }
  if (row.formError) {
    ASSERT_TRUE(consent.RequestError().has_value());
    EXPECT_EQ(consent.RequestError()->InternalCode, row.formError->code);
    EXPECT_EQ(consent.RequestError()->Message, row.formError->message);
  }

  // The open gate stays as it is: no second request, no second "yes" to the ad SDK, no dialog.
  game.Step(30);
  EXPECT_TRUE(game.Resolve<GameLoader>()->IsGateOpened());
  EXPECT_EQ(log.Count("[ConsentFlow] Consent requested"), requestsAtMenu);
  EXPECT_EQ(MediationConsentCalls(game), (std::vector<std::string>{"False", "True"}));
  EXPECT_EQ(game.Resolve<GDPRDialogOpener>()->Dialog(), nullptr);
  EXPECT_TRUE(GdprPopUps(game).empty());
  EXPECT_TRUE(game.Resolve<GameManager>()->IsMenu());
  ExpectNoSecretLogged(game, log);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConsentReopenTest,
    ::testing::Values(
        ReopenRow{"ConsentObtainedFormAccepted", ConsentStatus::Obtained, Page::Answers200, {}, true, false,
                  ConsentResultReason::UserAcceptWithCMP, "Connected"},
        ReopenRow{"CmpRequiredFormError", ConsentStatus::Required, Page::Answers200, kFormFailed, true, false,
                  ConsentResultReason::RequestError, "Connected"},
        ReopenRow{"PageAnswers503", ConsentStatus::Obtained, Page::Answers503, {}, false, false,
                  ConsentResultReason::NoInternetConnection, "NotConnected"},
        ReopenRow{"OfflineRun", ConsentStatus::Obtained, Page::Offline, {}, false, false,
                  ConsentResultReason::NoInternetConnection, "NotConnected"},
        ReopenRow{"NoFormRequired", ConsentStatus::NotRequired, Page::Answers200, {}, false, true,
                  ConsentResultReason::DoNotRequested, "Connected"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
