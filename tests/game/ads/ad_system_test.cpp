#include <gtest/gtest.h>

#include "game/economy/ads/ad_system.h"
#include "platform/app/log.h"
#include "services_fixture.h"

namespace game::testing {
namespace {

using AdSystemTest = ServicesFixture;

TEST_F(AdSystemTest, ConstructionLogsHandsOverTheKeyAndStartsTheSdk) {
  auto settings = std::make_shared<AdSettings>();
  settings->MediationSettings.SDKKey = "mediation-secret";
  platform::LogCapture logs;
  AdSystem adSystem(settings, sdks.Mediation());

  EXPECT_EQ(logs.Texts(platform::LogLevel::Info).front(), "[AdSystem] SDK initialisation starts");
  EXPECT_EQ(sdks.Mediation()->CallLog().Names(), (std::vector<std::string>{"SetSdkKey", "InitializeSdk"}));
  EXPECT_TRUE(sdks.Mediation()->HasSdkKey());

  clock->Advance(0.3);
  Frame(2);
  EXPECT_TRUE(adSystem.IsSdkInitialized());
  const auto& calls = sdks.Mediation()->CallLog();
  EXPECT_TRUE(calls.Contains("SetVerboseLogging", "True"));
  EXPECT_TRUE(calls.Contains("SetIsAgeRestrictedUser", "False"));
  EXPECT_TRUE(calls.Contains("SetCreativeDebuggerEnabled", "False"));
  EXPECT_FALSE(logs.Contains("mediation-secret"));
}

TEST_F(AdSystemTest, ConsentIsForwardedToTheSdk) {
  AdSystem adSystem(std::make_shared<AdSettings>(), sdks.Mediation());
  adSystem.SetHasUserConsent(true);
  EXPECT_TRUE(sdks.Mediation()->CallLog().Contains("SetHasUserConsent", "True"));
  EXPECT_TRUE(sdks.Mediation()->HasUserConsent());
}

TEST_F(AdSystemTest, AfterDisposeTheReadyStepNoLongerRuns) {
  AdSystem adSystem(std::make_shared<AdSettings>(), sdks.Mediation());
  adSystem.Dispose();
  clock->Advance(0.3);
  Frame(2);
  EXPECT_TRUE(sdks.Mediation()->IsInitialized());
  EXPECT_FALSE(sdks.Mediation()->CallLog().Contains("SetVerboseLogging"));
}

TEST_F(AdSystemTest, MissingCollaboratorsAreRefused) {
  EXPECT_THROW(AdSystem(nullptr, sdks.Mediation()), platform::ArgumentNullException);
  EXPECT_THROW(AdSystem(std::make_shared<AdSettings>(), nullptr), platform::ArgumentNullException);
}

}  // namespace
}  // namespace game::testing
