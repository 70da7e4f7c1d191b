// OpenURL, the platform call behind the store link: the argument vector it runs, when it refuses,
// and that what it starts runs with no shell in between.
#include "platform/app/open_url.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "platform/app/log.h"
#include "quiet_log_capture.h"
#include "tests/support/engine_layers.h"

namespace platform::app {
namespace {

TEST(OpenUrl, ALinkWithASchemeRunsTheHandlerWithTheLinkAsItsOneArgument) {
  // Shell characters mean nothing here: the link is one argument of an argument vector.
  const char* links[] = {
      "market://details?id=com.hideaway.game",
      "https://store.example/app?id=1&ref=a;b",
      "https://store.example/$(reboot)`id`|x>y",
      "mailto:help@hideaway.example",
  };
  for (const char* link : links) {
    const auto arguments = OpenUrlArguments(link);
    ASSERT_TRUE(arguments.has_value()) << link;
    EXPECT_EQ(*arguments, (std::vector<std::string>{"xdg-open", link}));
  }
}

TEST(OpenUrl, ALinkWithoutASchemeOrWithBlanksOrControlsIsRefusedAndLogged) {
  struct Case {
    const char* link;
    const char* reason;
  };
  const Case cases[] = {
      {"", "the link is empty"},
      {"--help", "the link has no scheme"},  // never an option of the handler
      {"-x:y", "the link has no scheme"},
      {"store.example/app", "the link has no scheme"},
      {":nothing", "the link has no scheme"},
      {"1http://x", "the link has no scheme"},
      {"https://a b", "the link holds a blank or control character"},
      {"https://a\nrm", "the link holds a blank or control character"},
  };
  std::vector<std::vector<std::string>> launched;
  // The launcher answers true, so a false from OpenURL below can only come from the refusal and
  // not from a launch that failed.
  ScopedUrlLauncher launcher([&](const std::vector<std::string>& arguments) {
    launched.push_back(arguments);
    return true;
  });
  for (const auto& c : cases) {
    std::string refusal;
    EXPECT_FALSE(OpenUrlArguments(c.link, &refusal).has_value()) << c.link;
    EXPECT_EQ(refusal, c.reason) << c.link;
    // A new capture for each row keeps the warning of an earlier row from satisfying this one,
    // since several rows share the same reason.
    device_test::QuietLogCapture logs;
    EXPECT_FALSE(OpenURL(c.link));
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, std::string("[OpenURL] Not opened, ") + c.reason)) << c.link;
  }
  // The refusal must happen before the launcher is reached, so nothing may have been recorded for
  // any of the rows.
  EXPECT_TRUE(launched.empty());
}

TEST(OpenUrl, AHeadlessRunWithoutALauncherOnlyLogsTheLink) {
  testing_support::EngineLayers layers;
  device_test::QuietLogCapture logs;
  // No ScopedUrlLauncher is alive in this test, so the link has nowhere to go and the call reports
  // false.
  EXPECT_FALSE(OpenURL("market://details?id=com.hideaway.game"));
  EXPECT_TRUE(logs.Contains("[OpenURL] Headless run, not opened: market://details?id=com.hideaway.game"));
}

TEST(OpenUrl, ALauncherIsRestoredWhenItsScopeEnds) {
  std::vector<std::string> outer, inner;
  ScopedUrlLauncher first([&](const std::vector<std::string>& a) {
    outer = a;
    return true;
  });
  {
    // The two launchers return different values, true for the outer and false for the inner, so
    // the result of OpenURL alone already tells which one was in force.
    ScopedUrlLauncher second([&](const std::vector<std::string>& a) {
      inner = a;
      return false;
    });
    EXPECT_FALSE(OpenURL("https://inner.example"));
  }
  EXPECT_TRUE(OpenURL("https://outer.example"));
  // Element 0 is the handler's name, so the link sits at index 1. If a launcher had not been
  // called, at() would throw on the empty vector instead of reading past its end.
  EXPECT_EQ(inner.at(1), "https://inner.example");
  EXPECT_EQ(outer.at(1), "https://outer.example");
}

TEST(OpenUrl, TheSpawnedProgramGetsItsArgumentsWithNoShellInterpretingThem) {
  // The process id keeps test processes running at the same time out of each other's folder. The
  // folder is cleared first because a file left there by an earlier run would end the wait below
  // at once and prove nothing.
  const auto dir = std::filesystem::temp_directory_path() / ("hideaway-open-url-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  // A shell would split this at ';', run "$(...)" and redirect at '>'; touch gets it whole.
  const auto file = dir / "a;b $(touch pwned) >c";
  ASSERT_TRUE(SpawnWithoutShell({"touch", file.string()}));
  bool made = false;
  for (int i = 0; i < 2000 && !made; ++i) {  // bounded wait for the child, about two seconds
    made = std::filesystem::exists(file);
    if (!made) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(made);
  EXPECT_FALSE(std::filesystem::exists(dir / "pwned"));
  EXPECT_FALSE(std::filesystem::exists(dir / "c"));
  // Exactly one entry may exist, which also catches pieces of a split name that the two checks
  // above do not look for.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator{}), 1);
  std::filesystem::remove_all(dir);
}

TEST(OpenUrl, AProgramThatCannotStartIsLogged) {
  device_test::QuietLogCapture logs;
  EXPECT_FALSE(SpawnWithoutShell({"hideaway-no-such-program"}));
  EXPECT_FALSE(SpawnWithoutShell({}));
  // Both failures have to be reported, the unknown program and the empty argument vector, which
  // makes two error lines.
  EXPECT_EQ(logs.Texts(LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace platform::app
