#pragma once
// A headless engine with a World, for collider tests that need nodes.
#include <gtest/gtest.h>

#include <memory>

#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/core.h"

namespace platform::physics::testing {

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest()
      : clock(std::make_shared<app::ManualClock>()),
        engine(std::make_unique<app::Engine>(clock, app::EngineConfig{})),
        world(std::make_unique<scene::World>(*engine)) {
    // A collider left over from another test would show up in every query of this one.
    EXPECT_TRUE(Collider2D::All().empty());
  }
  ~PhysicsTest() override {
    world.reset();
    engine.reset();
  }

  static scene::GameObject& Node(const char* name, scene::Transform* parent = nullptr, Vector3 position = {},
                                 float degrees = 0.0f, Vector3 scale = Vector3::One()) {
    scene::GameObject& object = scene::GameObject::Create(name, parent);
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalRotationZ(degrees);
    object.transform().SetLocalScale(scale);
    return object;
  }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine->RunFrame();
  }

  std::shared_ptr<app::ManualClock> clock;
  std::unique_ptr<app::Engine> engine;
  std::unique_ptr<scene::World> world;
};

}  // namespace platform::physics::testing
