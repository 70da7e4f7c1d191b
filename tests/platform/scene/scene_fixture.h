#pragma once
// A headless engine with a World, and a probe component that records its hooks and can run an
// action from any of them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/scene/core.h"

namespace platform::scene::testing {

using Journal = std::vector<std::string>;

class Probe : public Component {
 public:
  Probe(Journal& journal, std::string label) : _journal(journal), _label(std::move(label)) {}
  ~Probe() override {
    if (destructions) ++*destructions;
  }

  std::map<std::string, std::function<void(Probe&)>> actions;  // by hook name
  int* destructions = nullptr;

 protected:
  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void OnDisable() override { Record("OnDisable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnTransformParentChanged() override { Record("OnTransformParentChanged"); }

 private:
  void Record(const std::string& hook) {
    _journal.push_back(_label + ":" + hook);
    if (auto it = actions.find(hook); it != actions.end()) {
      auto action = it->second;  // the action may replace the map entry
      action(*this);
    }
  }

  Journal& _journal;
  std::string _label;
};

class SceneTest : public ::testing::Test {
 protected:
  SceneTest()
      : clock(std::make_shared<app::ManualClock>()),
        engine(std::make_unique<app::Engine>(clock, app::EngineConfig{})),
        world(std::make_unique<World>(*engine)) {}
  ~SceneTest() override {
    world.reset();
    engine.reset();
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }
  Probe& AddProbe(GameObject& object, const std::string& label) { return object.AddComponent<Probe>(journal, label); }
  // Only the hooks listed, in order, keeping everything else out of the comparison.
  Journal Only(std::initializer_list<std::string> hooks) const {
    Journal result;
    for (const auto& line : journal) {
      for (const auto& hook : hooks) {
        if (line.size() > hook.size() && line.compare(line.size() - hook.size(), hook.size(), hook) == 0 &&
            line[line.size() - hook.size() - 1] == ':') {
          result.push_back(line);
        }
      }
    }
    return result;
  }

  std::shared_ptr<app::ManualClock> clock;
  std::unique_ptr<app::Engine> engine;
  std::unique_ptr<World> world;
  Journal journal;
};

}  // namespace platform::scene::testing
