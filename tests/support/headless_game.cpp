/*
 * Runs the game host over a private temporary folder and a preference store that the caller may
 * supply and reuse. The constructor translates the test's options into host options, and frames
 * advance only when a method here runs them. The analytics readers take their answers from the log
 * file in that folder, parsing it again on each call, so they see just what has been written by
 * then.
 */
#include "tests/support/headless_game.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

#include "platform/di/container.h"
#include "platform/gui/gui_system.h"
#include "platform/host/engine_stack.h"
#include "platform/json/json_text.h"
#include "platform/render/renderer.h"

namespace testing_support {

namespace {
std::filesystem::path MakeTempDataDir() {
  // The process id separates test processes running side by side and the counter separates games
  // within one: the first two in process 4242 end in 4242-0 and 4242-1. Process ids get reused, so
  // a folder left by a killed run is removed first.
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             ("hideaway-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

std::vector<platform::json::Json> ReadJsonLines(const std::filesystem::path& file) {
  std::vector<platform::json::Json> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty()) lines.push_back(platform::json::ParseText(line, file.string()));
  }
  return lines;
}

HeadlessGame::HeadlessGame(HeadlessGameOptions options)
    : _dataDir(MakeTempDataDir()),
      _store(options.store ? options.store : std::make_shared<platform::storage::MemoryPreferenceStore>()) {
  game::GameHostOptions host;
  host.headless = true;
  host.dataDir = _dataDir;
  host.contentDir = options.contentDir.empty() ? std::filesystem::path(HIDEAWAY_CONTENT_DIR) : options.contentDir;
  host.offline = true;
  host.autoConsent = options.autoConsent;
  host.timeScale = options.timeScale;
  host.preferenceStore = _store;
  if (options.ethernet || options.networkStatus) {
    // Captures the two pointers by value, since the closure is moved into the host and must not
    // refer to this constructor's parameter. Each is bound only if given, so a test can replace
    // one and keep the offline behaviour of the other.
    host.beforeInstall = [ethernet = options.ethernet,
                          networkStatus = options.networkStatus](platform::di::Container& container) {
      if (ethernet) container.Bind<game::IEthernetService>().FromInstance(ethernet);
      if (networkStatus) container.Bind<game::INetworkStatusProvider>().FromInstance(networkStatus);
    };
  }
  _host = std::make_unique<game::GameHost>(std::move(host));
}

HeadlessGame::~HeadlessGame() {
  // The host goes first because it works in the data folder; left to member destruction, it would
  // outlive the removal below. The error_code overload keeps a failed removal from throwing out of
  // the destructor.
  _host.reset();
  std::error_code ignored;
  std::filesystem::remove_all(_dataDir, ignored);
}

void HeadlessGame::Step(int frames) {
  for (int i = 0; i < frames; ++i) _host->RunFrame();
}

bool HeadlessGame::SaveScreenshot(const std::filesystem::path& file, int width, int height) {
  auto& stack = _host->Stack();
  const auto& device = stack.Engine().Device();
  auto renderer = platform::render::Renderer::CreateOffscreen(width > 0 ? width : device.screenWidth,
                                                              height > 0 ? height : device.screenHeight);
  if (!renderer) return false;
  // The GUI gets a raw pointer to a renderer this function owns, so it must be cleared before
  // returning. The frame drawn in between is a real one and moves the game on by one step.
  stack.Gui().SetRenderer(renderer.get());
  _host->RunFrame();
  stack.Gui().SetRenderer(nullptr);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  return renderer->SaveScreenshot(file);
}

int HeadlessGame::FramesFor(double seconds) const {
  const double frame = _host->Engine().Config().fixedFrameSeconds.value_or(game::GameHost::kFrameSeconds);
  // Adding 0.5 before the cast rounds to the nearest frame: at 1/60 s a frame, 0.33 s is 19.8
  // frames and gives 20, while 0.005 s is 0.3 and gives 0.
  return static_cast<int>(seconds / frame + 0.5);
}

bool HeadlessGame::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    _host->RunFrame();
  }
  // Checked once more after the last frame, so a condition met by that frame counts. With
  // maxFrames of 0 no frame runs and the predicate is still asked once.
  return predicate();
}

std::vector<std::string> HeadlessGame::AnalyticsEventNames() const {
  std::vector<std::string> names;
  for (const auto& line : ReadJsonLines(_dataDir / "analytics.jsonl")) names.push_back(line.value("name", ""));
  return names;
}

std::vector<std::string> HeadlessGame::TechnicalSteps() const {
  std::vector<std::string> steps;
  for (const auto& line : ReadJsonLines(_dataDir / "analytics.jsonl")) {
    if (line.value("name", "") == "technical") steps.push_back(line["params"].value("step_name", ""));
  }
  return steps;
}

std::vector<bool> HeadlessGame::TechnicalFirstStart() const {
  std::vector<bool> flags;
  for (const auto& line : ReadJsonLines(_dataDir / "analytics.jsonl")) {
    // Uses the same filter as TechnicalSteps, so equal indexes in the two results describe the
    // same log line; a line without the flag counts as false and keeps its place.
    if (line.value("name", "") == "technical") flags.push_back(line["params"].value("first_start", false));
  }
  return flags;
}

}  // namespace testing_support
