// The GDPR layer over a scripted dialog opener: what an accept saves and reports, and in which order,
// without any ui.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_play_data.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "game/services/consent/gdrp_provider.h"
#include "platform/app/log.h"
#include "platform/storage/memory_preference_store.h"

namespace game::testing {
namespace {

using Journal = std::vector<std::string>;

class ScriptedOpener final : public IGDPRDialogOpener {
 public:
  explicit ScriptedOpener(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

  // The attempt is journaled even when it is refused, and a refusal does not store the callback,
  // so Accept then has nothing to run.
  bool Open(std::function<void()> onAccepted) override {
    _journal->push_back("open");
    if (!canOpen) return false;
    _onAccepted = std::move(onAccepted);
    return true;
  }
  void Close() override { _journal->push_back("close"); }

  void Accept() {
    // Moved to a local first, so the callable stays alive while it runs even if it makes the
    // opener store another one.
    if (auto accepted = std::move(_onAccepted)) accepted();
  }

  bool canOpen = true;

 private:
  std::shared_ptr<Journal> _journal;
  std::function<void()> _onAccepted;
};

// Writes to the same journal as the opener, which puts analytics calls and dialog calls into one
// ordered list.
class JournalAnalytics final : public IAnalyticsService {
 public:
  explicit JournalAnalytics(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
  void SetSendingActive(bool) override {}
  void SendEvent(std::shared_ptr<IAnalyticEvent> analyticEvent, bool applyBaseParameters) override {
    _journal->push_back(analyticEvent->Name() + (applyBaseParameters ? " with base" : ""));
    parameters.push_back(analyticEvent->Parameters());
  }
  std::vector<AnalyticParameters> parameters;

 private:
  std::shared_ptr<Journal> _journal;
};

class GDPRProviderTest : public ::testing::Test {
 protected:
  // data and provider are built from store, opener and analytics, whose default initialisers run
  // first only because those members are declared first; keep that order. Both storage objects
  // share one store, so a test can read a saved value straight from it.
  GDPRProviderTest()
      : data(std::make_shared<GamePlayDataService>(std::make_shared<GameFastData>(store),
                                                   std::make_shared<GamePlayData>(store))),
        provider(std::make_shared<GDRPProvider>(opener, data, analytics)) {}

  std::shared_ptr<platform::storage::MemoryPreferenceStore> store =
      std::make_shared<platform::storage::MemoryPreferenceStore>();
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<ScriptedOpener> opener = std::make_shared<ScriptedOpener>(journal);
  std::shared_ptr<JournalAnalytics> analytics = std::make_shared<JournalAnalytics>(journal);
  std::shared_ptr<GamePlayDataService> data;
  std::shared_ptr<GDRPProvider> provider;
};

TEST_F(GDPRProviderTest, AnAcceptIsReportedAndSavedBeforeTheDialogClosesAndTheFlowGoesOn) {
  EXPECT_FALSE(provider->HasUserConsent());
  // Consent is read at the moment the flow goes on, so the entry tells whether it was already
  // given by then and not just at the end of the test.
  provider->HandleGdpr([&] { journal->push_back(provider->HasUserConsent() ? "confirmed with consent" : "confirmed"); });
  EXPECT_EQ(*journal, (Journal{"open"}));

  opener->Accept();

  EXPECT_EQ(*journal, (Journal{"open", "pop_up with base", "close", "confirmed with consent"}));
  ASSERT_EQ(analytics->parameters.size(), 1u);
  EXPECT_EQ(analytics->parameters[0], PopupAnalyticEvent("gdpr", "first_launch", ShowResult::Applied).Parameters());
  EXPECT_TRUE(provider->HasUserConsent());
  // Read from the store itself, past the provider, to show that the consent was written, as the
  // text "true".
  EXPECT_EQ(store->GetString("is_gdpr_applied"), "true");
}

TEST_F(GDPRProviderTest, ADialogThatCannotOpenIsLoggedAndNothingIsAccepted) {
  opener->canOpen = false;
  platform::LogCapture log;
  bool confirmed = false;
  provider->HandleGdpr([&] { confirmed = true; });

  EXPECT_TRUE(log.Contains("[GDRPProvider] The UI root is not built; the privacy dialog cannot open."));
  // The single entry is the refused attempt: neither an analytics event nor a close follows it.
  EXPECT_EQ(*journal, (Journal{"open"}));
  EXPECT_FALSE(confirmed);
  EXPECT_FALSE(provider->HasUserConsent());
}

TEST_F(GDPRProviderTest, AnAcceptAfterTheProviderIsGoneDoesNothing) {
  bool confirmed = false;
  provider->HandleGdpr([&] { confirmed = true; });
  // Drops the fixture's reference while the opener still holds the callback. The callback must not
  // keep the provider at work, nor reach into it once it is gone.
  provider.reset();

  opener->Accept();

  EXPECT_EQ(*journal, (Journal{"open"}));
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(store->GetString("is_gdpr_applied"), "");
}

}  // namespace
}  // namespace game::testing
