// The level's effects are started, stopped and disposed in registration order, and dispose empties
// the registry.
#include "game/level/camera/level_effect_registrator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// Effects write their name and the call they received into one log owned by the test, so the order
// of calls across several effects can be compared as a single list. A second test registers an
// effect from inside another effect's Start and checks which pass first reaches it. Each test
// declares its log first, so the log outlives the effects that hold a reference to it.
class RecordingEffect : public ILevelEffect {
 public:
  RecordingEffect(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
  void Start() override { _log.push_back(_name + " start"); }
  void Stop() override { _log.push_back(_name + " stop"); }
  void Dispose() override { _log.push_back(_name + " dispose"); }

 private:
  std::string _name;
  std::vector<std::string>& _log;
};

TEST(LevelEffectRegistratorTest, RunsEveryEffectInRegistrationOrderAndDisposeEmptiesTheList) {
  std::vector<std::string> log;
  LevelEffectRegistrator effects;
  auto drag = std::make_shared<RecordingEffect>("drag", log);
  auto shine = std::make_shared<RecordingEffect>("shine", log);
  EXPECT_TRUE(effects.Registrate(drag));
  EXPECT_TRUE(effects.Registrate(shine));
  // Registering the same effect again returns false and adds no second entry: the log below has
  // one drag line per pass.
  EXPECT_FALSE(effects.Registrate(drag));
  effects.Start();
  effects.Complete();
  effects.Dispose();
  EXPECT_EQ(log, (std::vector<std::string>{"drag start", "shine start", "drag stop", "shine stop", "drag dispose",
                                           "shine dispose"}));
  EXPECT_TRUE(effects.Registers().empty());
  log.clear();
  // Nothing is registered after Dispose, so this pass has no effect to call.
  effects.Start();
  EXPECT_TRUE(log.empty());
}

TEST(LevelEffectRegistratorTest, AnEffectRegisteredWhileStartingStartsOnlyNextTime) {
  std::vector<std::string> log;
  LevelEffectRegistrator effects;
  auto late = std::make_shared<RecordingEffect>("late", log);
  class Adder : public ILevelEffect {
   public:
    Adder(LevelEffectRegistrator& r, std::shared_ptr<ILevelEffect> e) : _r(r), _e(std::move(e)) {}
    void Start() override { _r.Registrate(_e); }
    void Stop() override {}
    void Dispose() override {}

   private:
    LevelEffectRegistrator& _r;
    std::shared_ptr<ILevelEffect> _e;
  };
  effects.Registrate(std::make_shared<Adder>(effects, late));
  effects.Start();
  EXPECT_TRUE(log.empty());
  // The second pass runs the Adder again, but late is already registered, so it starts once.
  effects.Start();
  EXPECT_EQ(log, (std::vector<std::string>{"late start"}));
}

}  // namespace
}  // namespace game
