/*
 * Checks a link, builds an argument vector from it and gets that vector started. OpenURL takes the
 * first case that applies: a refused link is logged, a set launcher receives the arguments, a
 * headless run only logs, and otherwise a child process is spawned. The launcher is a single
 * process-wide slot that ScopedUrlLauncher swaps, so nested scopes must end in reverse order to
 * restore it correctly.
 */
#include "platform/app/open_url.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "platform/app/engine.h"
#include "platform/app/log.h"

extern char** environ;

namespace platform::app {

namespace {

UrlLauncher& CurrentLauncher() {
  static UrlLauncher launcher;
  return launcher;
}

bool IsSchemeCharacter(char c, bool first) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  if (first) return letter;
  return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

std::optional<std::string> RefusalOf(std::string_view url) {
  if (url.empty()) return "the link is empty";
  for (const char c : url) {
    // Plain char may be signed. Without the cast, UTF-8 bytes from 0x80 up would be negative and
    // count as control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return "the link holds a blank or control character";
  }
  const size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return "the link has no scheme";
  for (size_t i = 0; i < colon; ++i) {
    if (!IsSchemeCharacter(url[i], i == 0)) return "the link has no scheme";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> OpenUrlArguments(std::string_view url, std::string* refusal) {
  if (auto reason = RefusalOf(url)) {
    if (refusal) *refusal = *reason;
    return std::nullopt;
  }
  return std::vector<std::string>{kUrlHandlerProgram, std::string(url)};
}

bool OpenURL(std::string_view url) {
  std::string refusal;
  auto arguments = OpenUrlArguments(url, &refusal);
  if (!arguments) {
    Log::Warning("[OpenURL] Not opened, " + refusal + ": '" + std::string(url) + "'");
    return false;
  }
  // An empty std::function tests false, which means no launcher is set. Calling a copy lets the
  // launcher replace the slot while it runs.
  if (UrlLauncher launcher = CurrentLauncher()) return launcher(*arguments);
  const Engine* engine = Engine::Current();
  if (engine == nullptr || engine->IsHeadless()) {
    Log::Info("[OpenURL] Headless run, not opened: " + std::string(url));
    return false;
  }
  return SpawnWithoutShell(*arguments);
}

bool SpawnWithoutShell(const std::vector<std::string>& arguments) {
  if (arguments.empty() || arguments.front().empty()) {
    Log::Error("[OpenURL] Nothing to start: the argument vector is empty");
    return false;
  }
  std::vector<char*> argv;
  // One extra place for the null pointer that must end argv. The other pointers borrow from
  // `arguments`, which has to stay unchanged until the spawn call returns.
  argv.reserve(arguments.size() + 1);
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    // These opens happen in the child, so this process keeps its own streams.
    posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  }
  pid_t child = 0;
  // The error number is the return value, not errno, so that is what strerror gets below.
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Error("[OpenURL] Could not start " + arguments.front() + ": " + std::strerror(error));
    return false;
  }
  // The handler may run for as long as it likes; waiting for it here would stall the frame, and
  // never waiting would leave a zombie for the rest of the run.
  try {
    std::thread([child] {
      int status = 0;
      // A signal can interrupt the wait, so EINTR tries again; any other failure ends the thread.
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error& e) {
    // The handler is already running at this point, so the result stays true.
    Log::Warning(std::string("[OpenURL] Started, but no thread is free to reap the handler: ") + e.what());
  }
  return true;
}

// The old launcher must be moved out before the body fills the slot; the initialiser list
// guarantees that order.
ScopedUrlLauncher::ScopedUrlLauncher(UrlLauncher launcher) : _previous(std::move(CurrentLauncher())) {
  CurrentLauncher() = std::move(launcher);
}

ScopedUrlLauncher::~ScopedUrlLauncher() { CurrentLauncher() = std::move(_previous); }

}  // namespace platform::app
