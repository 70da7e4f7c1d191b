// The HTTP HEAD check against a loopback HTTP server: success codes, redirects up to the limit, errors,
// a time-out and a refused port, and the offline profile that opens nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "game/services/consent/network_status_provider.h"
#include "platform/app/log.h"
#include "platform/async/task.h"
#include "tests/game/services/fake_http_server.h"
#include "tests/game/services/services_fixture.h"
#include "tests/platform/net/loopback.h"

namespace game::testing {
namespace {

class NetworkCheckFixture : public ServicesFixture {
 protected:
  // Frames with a short real pause each until the check ends (bounded).
  std::optional<InternetConnectionStatus> Check(NetworkStatusProvider& provider) {
    auto task = provider.CheckConnection();
    // Each turn gives the server thread real time and the task a frame to go on. 2000 turns of at
    // least 1 ms let a check run for two seconds or more.
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frame();
    }
    // An unfinished check yields nullopt, which equals no status, so the caller's comparison fails
    // instead of the test hanging.
    if (!task.IsCompleted()) return std::nullopt;
    return task.Result();
  }
  // The 5000 ms default is longer than the least time Check waits, so a test that needs the
  // time-out to strike passes a shorter one.
  HttpCheckSettings At(const std::string& url, int32_t timeoutMs = 5000) {
    return HttpCheckSettings{.url = url, .timeoutMs = timeoutMs, .maxRedirects = 3};
  }
  platform::LogCapture logs;
};

struct StatusCase {
  int status;
  InternetConnectionStatus expected;
};

TEST_F(NetworkCheckFixture, AFinalSuccessStatusIsConnectedAndAnyOtherIsNot) {
  const std::vector<StatusCase> cases = {
      {200, InternetConnectionStatus::Connected},    {204, InternetConnectionStatus::Connected},
      {299, InternetConnectionStatus::Connected},    {404, InternetConnectionStatus::NotConnected},
      {500, InternetConnectionStatus::NotConnected},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // The server's status is fixed at construction and its recorded lines start out empty, so each
    // case gets its own. The provider is declared after it and is therefore destroyed first.
    FakeHttpServer server(c.status);
    NetworkStatusProvider provider(At(server.Url()), false);
    EXPECT_EQ(provider.ConnectionStatus(), InternetConnectionStatus::Unknown);
    EXPECT_EQ(Check(provider), c.expected);
    EXPECT_EQ(provider.ConnectionStatus(), c.expected);
    // Exactly one line: the check asks with HEAD and does not repeat the request.
    EXPECT_EQ(server.RequestLines(), (std::vector<std::string>{"HEAD / HTTP/1.1"}));
    EXPECT_TRUE(logs.Contains(std::string("Network check: ") + InternetConnectionStatusName(c.expected)));
  }
}

TEST_F(NetworkCheckFixture, RedirectsAreFollowedUpToTheLimitAndOneMoreIsNotConnected) {
  FakeHttpServer server(200);
  // The hops are /redirect/2 to /redirect/1, to /redirect/0, to "/", which answers 200: three,
  // equal to maxRedirects. Starting at /redirect/3 adds a fourth, so that check fails although the
  // chain would also end in a 200.
  NetworkStatusProvider withinLimit(At(server.Url("/redirect/2")), false);  // three redirects
  EXPECT_EQ(Check(withinLimit), InternetConnectionStatus::Connected);
  NetworkStatusProvider pastLimit(At(server.Url("/redirect/3")), false);  // four redirects
  EXPECT_EQ(Check(pastLimit), InternetConnectionStatus::NotConnected);
}

TEST_F(NetworkCheckFixture, ARefusedPortIsNotConnected) {
  uint16_t port = 0;
  {
    // The object lives until the check is over, which keeps the port taken so that no other
    // program can start listening on it.
    net_test::LoopbackPort closed;  // bound, never listening: refuses
    port = closed.Port();
    NetworkStatusProvider provider(At("http://127.0.0.1:" + std::to_string(port) + "/"), false);
    EXPECT_EQ(Check(provider), InternetConnectionStatus::NotConnected);
  }
}

TEST_F(NetworkCheckFixture, ASilentServerTimesOutAsNotConnected) {
  FakeHttpServer server(200, true);
  // 300 ms runs out well within the time Check waits. The server holds the connection open without
  // a word, so the time-out is what ends the check.
  NetworkStatusProvider provider(At(server.Url(), 300), false);
  EXPECT_EQ(Check(provider), InternetConnectionStatus::NotConnected);
  EXPECT_TRUE(logs.Contains("Network check: NotConnected"));
}

TEST_F(NetworkCheckFixture, OfflineNothingIsOpenedAndTheAnswerComesNextFrame) {
  FakeHttpServer server(200);
  // The server is running and would answer 200, so NotConnected can come only from the offline
  // flag.
  NetworkStatusProvider provider(At(server.Url()), true);
  auto task = provider.CheckConnection();
  EXPECT_FALSE(task.IsCompleted());
  Frame();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), InternetConnectionStatus::NotConnected);
  EXPECT_TRUE(server.RequestLines().empty());
  EXPECT_TRUE(logs.Contains("Network check: NotConnected"));
}

TEST_F(NetworkCheckFixture, DisposingARunningCheckEndsItCancelled) {
  FakeHttpServer server(200, true);
  NetworkStatusProvider provider(At(server.Url()), false);
  auto task = provider.CheckConnection();
  // Three frames let the check get under way; the silent server and the 5000 ms limit keep it from
  // ending by itself.
  Frame(3);
  provider.Dispose();
  // No frame runs after Dispose, so the task has to end within that call. A cancelled task counts
  // as completed too, hence both checks.
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace game::testing
