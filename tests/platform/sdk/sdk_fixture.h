#pragma once
// A headless engine with a manual clock and an async runtime (SDK answers come through its main-thread
// queue), plus a fresh data folder that is removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/async/runtime.h"
#include "platform/sdk/sdk_environment.h"

namespace platform::sdk::testing {

class SdkFixture : public ::testing::Test {
 protected:
  SdkFixture()
      : clock(std::make_shared<platform::app::ManualClock>()),
        engine(clock, platform::app::EngineConfig{}),
        runtime(engine),
        dataFolder(std::filesystem::temp_directory_path() / ("hideaway-sdk-test-" + NewRandomUuid())) {
    std::filesystem::create_directories(dataFolder);
  }
  ~SdkFixture() override {
    std::error_code ec;
    std::filesystem::remove_all(dataFolder, ec);
  }

  SdkEnvironment Environment(uint64_t seed = 7) const {
    return SdkEnvironment(dataFolder, {"device-1", "install-1"}, seed, "run-1");
  }

  void Frame(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  std::vector<std::string> ReadLines(const std::string& fileName) const {
    std::ifstream in(dataFolder / fileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::shared_ptr<platform::app::ManualClock> clock;
  platform::app::Engine engine;
  platform::async::Runtime runtime;
  std::filesystem::path dataFolder;
};

}  // namespace platform::sdk::testing
