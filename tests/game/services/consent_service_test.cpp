// The consent paths as one table: GDPR layer, CMP date and mode, the network check and the CMP's
// answers, each giving its reason, its consent and the number of completions.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/consent/consent_service.h"
#include "platform/base/exceptions.h"
#include "tests/game/services/services_fixture.h"

namespace game::testing {
namespace {

// Stands in for the GDPR dialog. HandleGdpr only counts the request and keeps the callback; the
// dialog counts as open until the test calls Accept().
class FakeGdpr final : public IGDPRProvider {
 public:
  bool HasUserConsent() const override { return accepted; }
  void HandleGdpr(std::function<void()> onConfirmed) override {
    ++dialogs;
    pending = std::move(onConfirmed);
  }
  void Accept() {
    // Set before the callback runs, so code reached from it that asks HasUserConsent() already
    // gets true.
    accepted = true;
    // The callback runs from a local variable, so a handler that opens another dialog can fill
    // pending without overwriting the function being executed. With no dialog opened, nothing is
    // called.
    if (auto confirmed = std::move(pending)) confirmed();
  }
  bool accepted = false;
  int dialogs = 0;
  std::function<void()> pending;
};

// Reports Unknown until CheckConnection() has run and the chosen answer after that, so reading the
// status without checking first gives a different result. The returned task is already complete
// and costs no frame.
class FixedNetwork final : public INetworkStatusProvider {
 public:
  explicit FixedNetwork(InternetConnectionStatus answer) : _answer(answer) {}
  InternetConnectionStatus ConnectionStatus() const override { return _status; }
  platform::async::Task<InternetConnectionStatus> CheckConnection() override {
    ++checks;
    _status = _answer;
    return platform::async::Task<InternetConnectionStatus>::FromResult(_answer);
  }
  int checks = 0;

 private:
  InternetConnectionStatus _answer;
  InternetConnectionStatus _status = InternetConnectionStatus::Unknown;
};

using Status = platform::sdk::ConsentStatus;

// One row of the table: the state set up before the request, then what must come out. An empty
// updateError lets the CMP update succeed, and consentBefore is read after the mode and clock are
// set but before the request.
struct ConsentCase {
  const char* name;
  bool gdprAccepted;
  ConsentServiceMode mode;
  bool afterCmpDate;
  Status cmpStatus;
  InternetConnectionStatus network;
  std::optional<platform::sdk::ConsentFormError> updateError;
  // Expected after RequestConsent (and accepting the dialog when one was shown):
  bool consentBefore;
  int dialogs;
  int checks;
  ConsentResultReason reason;
  bool consentAfter;
};

class ConsentFixture : public ServicesFixture {};

TEST_F(ConsentFixture, EveryPathEndsWithItsReasonAndConsent) {
  using M = ConsentServiceMode;
  using R = ConsentResultReason;
  using N = InternetConnectionStatus;
  const platform::sdk::ConsentFormError broken{3, "update failed"};
  // Rows worth comparing: with the CMP required in full mode an accepted GDPR is not yet consent,
  // while the same player before the CMP date has it with no network check. A missing network
  // still ends in consent; a failed update does not.
  const std::vector<ConsentCase> cases = {
      {"first run, GDPR only", false, M::GDPROnly, true, Status::Required, N::Connected, {}, false, 1, 0,
       R::UserAcceptPreviously, true},
      {"accepted before, GDPR only, CMP required", true, M::GDPROnly, true, Status::Required, N::Connected, {}, true,
       0, 0, R::UserAcceptPreviously, true},
      {"full, CMP not required", true, M::Full, true, Status::NotRequired, N::Connected, {}, true, 0, 0,
       R::UserAcceptWithoutCMPRequired, true},
      {"full, CMP required, form shown", true, M::Full, true, Status::Required, N::Connected, {}, false, 0, 1,
       R::UserAcceptWithCMP, true},
      {"full, CMP unknown, no network", true, M::Full, true, Status::Unknown, N::NotConnected, {}, false, 0, 1,
       R::NoInternetConnection, true},
      {"full, CMP update error", true, M::Full, true, Status::Required, N::Connected, broken, false, 0, 1,
       R::RequestError, false},
      {"full before the CMP date", true, M::Full, false, Status::Required, N::Connected, {}, true, 0, 0,
       R::UserAcceptPreviously, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh objects for each row, so dialog and check counts start at zero and no answer carries
    // over.
    auto gdpr = std::make_shared<FakeGdpr>();
    gdpr->accepted = c.gdprAccepted;
    auto cmp = std::make_shared<platform::sdk::ConsentManagementSdk>();
    cmp->ScriptStatus(c.cmpStatus);
    cmp->ScriptUpdateError(c.updateError);
    auto network = std::make_shared<FixedNetwork>(c.network);
    auto consent = std::make_shared<ConsentService>(gdpr, cmp, network);
    const auto date = ConsentService::CMP_Enable_Date();
    // Places the clock an hour to either side of the enable date. It has to be set before
    // HasUserConsent() is asked, since that answer depends on the date in full mode.
    consent->SetClockForTests([date, after = c.afterCmpDate] { return after ? date + std::chrono::hours(1) : date - std::chrono::hours(1); });
    consent->SetMode(c.mode);
    EXPECT_EQ(consent->HasUserConsent(), c.consentBefore);

    std::vector<bool> completions;
    // Subscribed before the request, because completion may be raised inside the call. The
    // connection is declared after the vector its handler writes to, so it is released first.
    platform::ScopedConnection done = consent->OnConsentRequestComplete.Subscribe([&](bool has) { completions.push_back(has); });
    consent->RequestConsent().Forget();
    // In the first-run row the request waits for the dialog, and without this accept it would
    // never complete.
    if (gdpr->dialogs) gdpr->Accept();
    // Gives the request frames to finish, and gives a wrongly repeated completion the chance to
    // show up.
    Frame(4);
    EXPECT_EQ(gdpr->dialogs, c.dialogs);
    EXPECT_EQ(network->checks, c.checks);
    EXPECT_EQ(consent->ResultReason(), c.reason);
    // Comparing with a one-element vector checks two things at once: exactly one completion, and
    // the consent value it carried.
    EXPECT_EQ(completions, (std::vector<bool>{c.consentAfter}));
    if (c.reason == R::RequestError) {
      ASSERT_TRUE(consent->RequestError().has_value());
      EXPECT_EQ(consent->RequestError()->InternalCode, 3);
      EXPECT_EQ(consent->RequestError()->Message, "update failed");
    }
  }
}

TEST_F(ConsentFixture, ReopeningTheCmpChoicesNeedsTheNetworkAndAForm) {
  auto gdpr = std::make_shared<FakeGdpr>();
  gdpr->accepted = true;
  auto cmp = std::make_shared<platform::sdk::ConsentManagementSdk>();
  auto consent = std::make_shared<ConsentService>(gdpr, cmp, std::make_shared<FixedNetwork>(InternetConnectionStatus::Connected));
  cmp->ScriptStatus(Status::NotRequired);
  // With the status NotRequired there is no form to reopen, so the returned task is already
  // faulted and no frame is needed.
  auto refused = consent->ReRequestCMP();
  ASSERT_TRUE(refused.IsFaulted());
  try {
    // Result() throws the exception stored in the task, which makes its text available for
    // comparison.
    refused.Result();
  } catch (const platform::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "[ConsentService] CMP window not required.");
  }

  cmp->ScriptStatus(Status::Obtained);
  int completions = 0;
  // Subscribed after the refused attempt, so the count covers the accepted request alone.
  platform::ScopedConnection done = consent->OnConsentRequestComplete.Subscribe([&](bool) { ++completions; });
  consent->ReRequestCMP().Forget();
  Frame(3);
  EXPECT_EQ(consent->ResultReason(), ConsentResultReason::UserAcceptWithCMP);
  EXPECT_EQ(completions, 1);

  // The network answer is fixed at construction, hence a second service. It shares the GDPR and
  // CMP objects, so the connection is the only difference, and the reason is there without
  // stepping a frame.
  auto offline = std::make_shared<ConsentService>(gdpr, cmp, std::make_shared<FixedNetwork>(InternetConnectionStatus::NotConnected));
  offline->ReRequestCMP().Forget();
  EXPECT_EQ(offline->ResultReason(), ConsentResultReason::NoInternetConnection);
}

TEST_F(ConsentFixture, MissingCollaboratorsAreNamed) {
  auto cmp = std::make_shared<platform::sdk::ConsentManagementSdk>();
  auto network = std::make_shared<FixedNetwork>(InternetConnectionStatus::Connected);
  try {
    ConsentService(nullptr, cmp, network);
    // Reached only if the constructor accepted the null; without it a missing check would let the
    // test pass.
    FAIL();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "gdprProvider");
  }
  try {
    ConsentService(std::make_shared<FakeGdpr>(), cmp, nullptr);
    FAIL();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "networkStatusProvider");
  }
}

}  // namespace
}  // namespace game::testing
