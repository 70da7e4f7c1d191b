// The device installers over a container with the game's content folder, as the composition root
// runs them, and the settings files they read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "game/core/device/blocking_service.h"
#include "game/core/device/blocking_service_installer.h"
#include "game/core/device/blocking_settings.h"
#include "game/core/device/delayed_call_service_installer.h"
#include "game/core/device/ethernet_service.h"
#include "game/core/device/ethernet_service_installer.h"
#include "game/core/device/rate_us_service.h"
#include "game/core/device/rate_us_service_installer.h"
#include "game/core/settings/settings_catalogue.h"
#include "platform/app/log.h"
#include "platform/app/open_url.h"
#include "platform/gui/canvas.h"
#include "platform/json/json_error.h"
#include "platform/net/stand_ins.h"
#include "tests/support/engine_layers.h"

namespace game {
namespace {

using platform::net::ScriptedPingFactory;

class DeviceInstallersTest : public ::testing::Test {
 protected:
  DeviceInstallersTest() {
    container.Bind<platform::content::ContentStore>().FromInstance(content);
    container.Bind<SettingsCatalogue>().FromInstance(SettingsCatalogue::Load(content));
    container.Bind<AsyncManager>().FromInstance(std::make_shared<AsyncManager>());
  }
  // Puts a scripted ping and a fixed reachability in place of the real network. The ping factory
  // is the fixture's own, so a test can count what the monitor started.
  void BindStandIns() {
    container.BindInterfacesTo<ScriptedPingFactory, platform::net::IPingFactory>().FromInstance(pings);
    container.BindInterfacesTo<platform::net::ManualReachability, platform::net::IReachability>().FromInstance(
        std::make_shared<platform::net::ManualReachability>(true));
  }

  testing_support::EngineLayers layers;
  std::shared_ptr<platform::content::ContentStore> content =
      std::make_shared<platform::content::ContentStore>(HIDEAWAY_CONTENT_DIR);
  std::shared_ptr<ScriptedPingFactory> pings = std::make_shared<ScriptedPingFactory>();
  platform::di::Container container;
};

TEST_F(DeviceInstallersTest, TheMonitorIsMadeAtBuildAndProbesTheAddressOfItsSettingsFile) {
  BindStandIns();
  container.Install<EthernetServiceInstaller>(NetworkProfile::Online());
  container.Build();
  // Build makes the monitor but sends nothing; the first probe starts inside Initialize, with no
  // frame stepped in between.
  EXPECT_EQ(pings->StartCount(), 0);
  container.Initialize();
  ASSERT_EQ(pings->StartCount(), 1);
  EXPECT_EQ(pings->Started()[0].address.ToString(), "9.9.9.9");
  EXPECT_EQ(pings->Started()[0].port, 53);

  auto ethernet = container.Resolve<IEthernetService>();
  layers.Step();
  EXPECT_TRUE(ethernet->IsConnected());
  EXPECT_FALSE(container.HasBinding<EthernetService>());  // bound under its interface only
  container.Dispose();
}

TEST_F(DeviceInstallersTest, WithoutAProfileTheMonitorIsOfflineAndProbesNothing) {
  BindStandIns();
  container.Install<EthernetServiceInstaller>();
  container.Build();
  container.Initialize();
  layers.Step(5);
  EXPECT_EQ(pings->StartCount(), 0);
  EXPECT_FALSE(container.Resolve<IEthernetService>()->IsConnected());
  // The installer binds a profile of its own when none is passed, and that one is offline.
  EXPECT_TRUE(container.Resolve<NetworkProfile>()->offline);
}

TEST_F(DeviceInstallersTest, WithoutStandInsTheRealProbeAndReachabilityAreBound) {
  container.Install<EthernetServiceInstaller>(NetworkProfile::Offline());  // offline: nothing is sent
  container.Build();
  container.Initialize();
  EXPECT_NE(container.Resolve<IEthernetService>(), nullptr);
  // Both are bound only into the service.
  EXPECT_FALSE(container.HasBinding<platform::net::IPingFactory>());
  EXPECT_FALSE(container.HasBinding<platform::net::IReachability>());
}

TEST_F(DeviceInstallersTest, TheBlockerExistsOffFromTheBuild) {
  container.Install<BlockingServiceInstaller>();
  container.Build();
  auto blocking = container.Resolve<BlockingService>();
  ASSERT_TRUE(blocking->Blocker());
  EXPECT_FALSE(blocking->IsBlocking());
  // The same number as SortingOrder in the blocking settings, which the installer passes on to the
  // canvas.
  EXPECT_EQ(blocking->Blocker()->GetComponent<platform::gui::Canvas>()->SortingOrder(), 4500);
  EXPECT_FALSE(container.HasBinding<BlockerTemplate>());  // only into the service
}

TEST_F(DeviceInstallersTest, DelayedCallsAreOneServiceMadeOnFirstUse) {
  container.Install<DelayedCallServiceInstaller>();
  container.Build();
  auto first = container.Resolve<IDelayedCallService>();
  // Equal pointers: both resolves give the one service.
  EXPECT_EQ(first, container.Resolve<IDelayedCallService>());
  int calls = 0;
  first->DelayedCallAsync(0.0f, [&] { ++calls; });
  layers.Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(DeviceInstallersTest, TheRateUsServiceOpensTheLinkOfItsSettingsFile) {
  container.Install<EthernetServiceInstaller>(NetworkProfile::Online());
  container.Install<RateUsServiceInstaller>();
  container.Build();
  std::vector<std::string> launched;
  // Records the command in place of running it, so no program is started; returning true reports a
  // successful launch.
  platform::app::ScopedUrlLauncher launcher([&](const std::vector<std::string>& arguments) {
    launched = arguments;
    return true;
  });
  container.Resolve<IRateUsService>()->GotoStore();
  // The code default ends after 'id=', so the full link can only have come from the settings file.
  EXPECT_EQ(launched, (std::vector<std::string>{"xdg-open", "market://details?id=com.hideaway.game"}));
}

// Settings files: defaults for absent members, and a bad file names itself, the path and the reason.
class DeviceSettingsFileTest : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes that run side by side out of each other's
  // folder. Clearing it first removes what an earlier process with the same id may have left.
  DeviceSettingsFileTest()
      : root(std::filesystem::temp_directory_path() / ("hideaway-device-settings-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "settings");
  }
  ~DeviceSettingsFileTest() override { std::filesystem::remove_all(root); }
  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next read. Opening truncates, so each write replaces the whole file.
    std::ofstream(root / "settings" / name) << text;
  }
  std::filesystem::path root;
};

// A fresh catalogue per read, so a file written in between is seen.
template <typename T>
T LoadSettingsObject(const std::filesystem::path& root) {
  // Returns a copy, taken before the temporary catalogue is released at the end of the expression.
  return *SettingsCatalogue::Load(std::make_shared<platform::content::ContentStore>(root))->Get<T>();
}

TEST_F(DeviceSettingsFileTest, AbsentFilesAndMembersKeepTheCodeDefaults) {
  const auto& store = root;
  // Nothing has been written yet, so the values checked up to the first Write come from the code.
  const auto absent = LoadSettingsObject<EthernetMonitoringSettings>(store);
  EXPECT_EQ(absent.PingAddress, "9.9.9.9");
  EXPECT_TRUE(absent.IsMonitoringOnStart);
  EXPECT_EQ(absent.PingPort, 53);
  EXPECT_EQ(absent.PingTimeoutMs, 4000);
  EXPECT_EQ(absent.PingRetryMs, 15000);
  EXPECT_EQ(LoadSettingsObject<RateUsSettings>(store).AndroidStoreURL, "market://details?id=");
  EXPECT_EQ(LoadSettingsObject<BlockingSettings>(store).SortingOrder, 4500);

  // Only two members are given; PingTimeoutMs is absent and must keep its 4000.
  Write("ethernet_monitoring.json", R"({"PingAddress": "127.0.0.1", "PingRetryMs": 500})");
  const auto partial = LoadSettingsObject<EthernetMonitoringSettings>(store);
  EXPECT_EQ(partial.PingAddress, "127.0.0.1");
  EXPECT_EQ(partial.PingRetryMs, 500);
  EXPECT_EQ(partial.PingTimeoutMs, 4000);
}

TEST_F(DeviceSettingsFileTest, ABadFileFailsWithTheFileThePathAndTheReason) {
  const auto& store = root;
  // One bad JSON text and a piece of the message it must produce.
  struct Case {
    const char* text;
    const char* fragment;
  };
  // Ports 0 and 70000 lie on either side of the valid range, and times must be positive. A
  // misspelt member is refused by name, since ignoring it would leave the default in force unseen.
  // The last case gives a string where a boolean belongs.
  const Case cases[] = {
      {R"({"PingPort": 0})", "/PingPort: must be a port from 1 to 65535"},
      {R"({"PingPort": 70000})", "/PingPort: must be a port from 1 to 65535"},
      {R"({"PingTimeoutMs": 0})", "/PingTimeoutMs: must be above 0"},
      {R"({"PingRetryMs": -5})", "/PingRetryMs: must be above 0"},
      {R"({"PingAdress": "9.9.9.9"})", "unknown member 'PingAdress'"},
      {R"({"IsMonitoringOnStart": "yes"})", "IsMonitoringOnStart"},
  };
  for (const auto& c : cases) {
    Write("ethernet_monitoring.json", c.text);
    try {
      LoadSettingsObject<EthernetMonitoringSettings>(store);
      ADD_FAILURE() << c.text << " was accepted";
    } catch (const platform::json::JsonError& e) {
      const std::string what = e.what();
      // The message names the file by its path under content, although the folder on disk is a
      // temporary one with another name.
      EXPECT_NE(what.find("content/settings/ethernet_monitoring.json"), std::string::npos) << what;
      EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
    }
  }
}

TEST_F(DeviceSettingsFileTest, TheGamesOwnSettingsFilesRead) {
  const std::filesystem::path store = HIDEAWAY_CONTENT_DIR;
  EXPECT_EQ(LoadSettingsObject<EthernetMonitoringSettings>(store).PingAddress, "9.9.9.9");
  // Differs from the code default, so it proves that the game's own file was read.
  EXPECT_EQ(LoadSettingsObject<RateUsSettings>(store).AndroidStoreURL, "market://details?id=com.hideaway.game");
  EXPECT_EQ(LoadSettingsObject<BlockingSettings>(store).SortingOrder, 4500);
}

}  // namespace
}  // namespace game
