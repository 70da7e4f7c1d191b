#pragma once
// OpenURL: hands a link to the desktop's link handler, as a phone hands a store link to its store.
//
//   platform::app::OpenURL("market://details?id=com.hideaway.game");
//   // windowed: runs {"xdg-open", url} directly, with no shell between; headless: logs the link
//
//   platform::app::ScopedUrlLauncher record([&](const std::vector<std::string>& argv) {
//     seen = argv;                 // tests see the argument vector that would run
//     return true;
//   });
//
// Rules:
// - No shell is ever involved: the program is started with posix_spawnp and an argument vector, so
//   characters such as ';', '$(' or '&' in a link reach the handler as they are and mean nothing.
// - A link is opened only when it starts with a scheme ("name:", letters first) and holds no blank
//   or control character. Anything else is logged ("[OpenURL] ...") and refused; this also keeps
//   a link from ever being read as an option of the handler ("-x...").
// - Without a launcher of its own, a headless run (or one with no Engine) logs the link instead of
//   opening it. A set launcher is used whether headless or not.
// - The started handler runs detached, its output discarded; a thread reaps it when it ends.
// - Main thread only, except that the reaping happens on its own thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::app {

// Runs an argument vector; true when it started. The first element is the program.
using UrlLauncher = std::function<bool(const std::vector<std::string>& arguments)>;

inline constexpr const char* kUrlHandlerProgram = "xdg-open";

// The argument vector OpenURL would run, or nothing (with the reason) when the link is refused.
std::optional<std::vector<std::string>> OpenUrlArguments(std::string_view url, std::string* refusal = nullptr);

// True when the link was handed to a launcher that started it.
bool OpenURL(std::string_view url);

// Starts `arguments` (program first, looked up on PATH) with no shell, detached, with its standard
// streams on /dev/null. False, with a logged reason, when it could not start.
bool SpawnWithoutShell(const std::vector<std::string>& arguments);

// Replaces the launcher while it lives; the previous one comes back when it is destroyed.
class ScopedUrlLauncher {
 public:
  explicit ScopedUrlLauncher(UrlLauncher launcher);
  ~ScopedUrlLauncher();
  ScopedUrlLauncher(const ScopedUrlLauncher&) = delete;
  ScopedUrlLauncher& operator=(const ScopedUrlLauncher&) = delete;

 private:
  UrlLauncher _previous;
};

}  // namespace platform::app
