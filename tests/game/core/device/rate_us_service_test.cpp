#include "game/core/device/rate_us_service.h"

#include <gtest/gtest.h>

#include "platform/app/log.h"
#include "quiet_log_capture.h"
#include "platform/app/open_url.h"

namespace game {
namespace {

class RateUsServiceTest : public ::testing::Test {
 protected:
  std::shared_ptr<RateUsSettings> settings = std::make_shared<RateUsSettings>();
  std::shared_ptr<NetworkProfile> profile = std::make_shared<NetworkProfile>(NetworkProfile::Online());
  // Declared before the launcher, whose callback writes to it, so it is destroyed after the
  // launcher.
  std::vector<std::vector<std::string>> launched;
  platform::app::ScopedUrlLauncher launcher{[this](const std::vector<std::string>& arguments) {
    launched.push_back(arguments);
    return true;
  }};
};

TEST_F(RateUsServiceTest, GotoStoreOpensTheStoreLinkExactlyAsWritten) {
  settings->AndroidStoreURL = "market://details?id=com.hideaway.game&referrer=rate;us";
  // Differs from the Android link, so opening the wrong setting would fail the comparison.
  settings->EditorStoreURL = "https://store.example/web";
  RateUsService service(settings, profile);
  service.GotoStore();
  ASSERT_EQ(launched.size(), 1u);
  // The whole link is a single argument, with its & and ; neither escaped nor split.
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "market://details?id=com.hideaway.game&referrer=rate;us"}));
}

TEST_F(RateUsServiceTest, OfflineTheLinkIsOnlyLogged) {
  *profile = NetworkProfile::Offline();
  device_test::QuietLogCapture logs;
  RateUsService service(settings, profile);
  service.GotoStore();
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(logs.Contains("[RateUsService] Offline profile, the store link is not opened: market://details?id="));
}

TEST_F(RateUsServiceTest, MissingCollaboratorsAreRefusedByName) {
  try {
    // Settings and profile are nulled in turn, so each reported name belongs to one argument.
    RateUsService service(nullptr, profile);
    ADD_FAILURE();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "RateUsSettings");
  }
  try {
    RateUsService service(settings, nullptr);
    ADD_FAILURE();
  } catch (const platform::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "NetworkProfile");
  }
}

}  // namespace
}  // namespace game
