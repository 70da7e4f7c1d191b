#pragma once
// A headless engine with a manual clock and an async runtime, the simulated SDKs over a fresh data folder,
// and fakes for the analytics pipeline: an adapter that records what reaches it and a simple event.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/log_service.h"
#include "game/services/analytics/i_analytics_adapter.h"
#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/async/runtime.h"
#include "platform/sdk/sdk_suite.h"

namespace game::testing {

class TestEvent : public IProductAnalyticsEvent {
 public:
  explicit TestEvent(std::string name, bool forced = false, AnalyticParameters parameters = {})
      : _name(std::move(name)), _forced(forced), _parameters(std::move(parameters)) {}
  std::string Name() const override { return _name; }
  bool IsForcedSend() const override { return _forced; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  std::string _name;
  bool _forced;
  AnalyticParameters _parameters;
};

// Not a product-analytics event: the product adapter must ignore it.
class PlainEvent : public IAnalyticEvent {
 public:
  std::string Name() const override { return "plain"; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return {}; }
};

// Every adapter of a test writes "<tag>:<event name>" into one shared journal, so order across adapters
// is visible. A throwing adapter records first, then throws.
class RecordingAdapter : public IAnalyticsAdapter {
 public:
  RecordingAdapter(std::string tag, std::shared_ptr<std::vector<std::string>> journal, bool throws = false)
      : _tag(std::move(tag)), _journal(std::move(journal)), _throws(throws) {}
  void SendEvent(const std::shared_ptr<IAnalyticEvent>& analyticEvent) override {
    _journal->push_back(_tag + ":" + analyticEvent->Name());
    if (_throws) throw std::runtime_error("adapter broke");
  }

 private:
  std::string _tag;
  std::shared_ptr<std::vector<std::string>> _journal;
  bool _throws;
};

class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture()
      : clock(std::make_shared<platform::app::ManualClock>()),
        engine(clock, platform::app::EngineConfig{}),
        runtime(engine),
        dataFolder(std::filesystem::temp_directory_path() / ("hideaway-services-test-" + platform::sdk::NewRandomUuid())),
        sdks(platform::sdk::SdkEnvironment(dataFolder, {"device-1", "install-1"}, 7, "run-1")),
        logService(std::make_shared<EngineLogService>()),
        journal(std::make_shared<std::vector<std::string>>()) {}
  ~ServicesFixture() override {
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  std::vector<std::string> AnalyticsLines() const {
    std::ifstream in(dataFolder / platform::sdk::AnalyticsFile::kFileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::vector<std::string> TakeJournal() {
    auto taken = *journal;
    journal->clear();
    return taken;
  }

  std::shared_ptr<platform::app::ManualClock> clock;
  platform::app::Engine engine;
  platform::async::Runtime runtime;
  std::filesystem::path dataFolder;
  platform::sdk::SdkSuite sdks;
  std::shared_ptr<ILogService> logService;
  std::shared_ptr<std::vector<std::string>> journal;
};

}  // namespace game::testing
