/*
 * Sets up a headless engine, a task runtime, a world and a built container, so factory tests can
 * load and copy templates without a window. Component types are registered under the names that
 * the template files use, each with an optional reader for its fields. A reader works in two
 * stages: it takes the values from the file when the template loads, and returns a function that
 * applies them to each copy. The components record what happened to them, such as the injected
 * service or hook counts, for tests to inspect.
 */
#pragma once
// The object factory over a small fixture content folder: a headless engine with tasks and a World,
// a container with the factory and resources installers, and a few game-like components that take
// collaborators from the container.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/factory/create_manager.h"
#include "game/app/installers/create_manager_installer.h"
#include "game/core/factory/i_poolable.h"
#include "game/core/factory/resources_manager_installer.h"
#include "platform/app/clock.h"
#include "platform/app/engine.h"
#include "platform/async/runtime.h"
#include "platform/content/content_store.h"
#include "platform/di/container.h"
#include "platform/gui/label.h"
#include "platform/scene/component_type_registry.h"
#include "platform/scene/world.h"

namespace game::factory_test {

using platform::scene::ComponentFields;
using platform::scene::Fields;
using platform::scene::GameObject;
using platform::scene::NodeLinks;

// Bound as a single instance in the fixture, so tests can compare pointers to prove that a
// collaborator came from the container.
struct ScoreService {
  int score = 0;
};
struct NeverBound {};

// A view: its service is injected, its title and button come from node references.
class ScoreView : public platform::scene::Component {
 public:
  using Inject = platform::di::Deps<ScoreService>;
  // Receives the types listed in Inject, in that order. The factory calls it before Awake.
  void Construct(std::shared_ptr<ScoreService> service) { this->service = std::move(service); }

  std::shared_ptr<ScoreService> service;
  platform::gui::Label* title = nullptr;
  GameObject* okButton = nullptr;
  bool awokeReady = false;  // service and references were there in Awake

 protected:
  // Stores the state as it was at Awake. Checking the pointers later could not tell whether they
  // had been set in time.
  void Awake() override { awokeReady = service && title && okButton; }
};

// Part of a nested template; takes an optional collaborator too.
class ScoreButton : public platform::scene::Component {
 public:
  using Inject = platform::di::Deps<ScoreService, platform::di::Optional<NeverBound>>;
  void Construct(std::shared_ptr<ScoreService> service, std::shared_ptr<NeverBound> never) {
    this->service = std::move(service);
    constructed = true;
    // Records whether the optional collaborator was present; with no binding for it the pointer is
    // null and the flag stays false.
    sawNeverBound = never != nullptr;
  }
  std::shared_ptr<ScoreService> service;
  bool constructed = false;
  bool sawNeverBound = false;
};

// A pooled effect.
class Spark : public platform::scene::Component, public IPoolable {
 public:
  using Inject = platform::di::Deps<ScoreService>;
  void Construct(std::shared_ptr<ScoreService> service) { this->service = std::move(service); }
  void OnSpawned() override { ++spawned; }
  void OnDespawned() override { ++despawned; }

  std::shared_ptr<ScoreService> service;
  int spawned = 0;
  int despawned = 0;
  int enables = 0;

 protected:
  // Counted apart from spawned, since enabling is an engine hook and OnSpawned belongs to the pool
  // interface.
  void OnEnable() override { ++enables; }
};

// Stands for a level picture component loaded with its template.
class LevelPicture : public platform::scene::Component {
 public:
  int itemCount = 0;
};

inline void RegisterFactoryTestTypes(platform::scene::ComponentTypeRegistry& registry) {
  registry.Register<ScoreView>("ScoreView", [](ComponentFields& f) -> Fields<ScoreView> {
    // Both references may be left out of the file; the matching pointer then stays null.
    auto title = f.ReadReference("title");
    auto okButton = f.ReadReference("okButton");
    // Captures by value, because the function runs later, once per copy, when the locals of the
    // reader are gone. The links turn a stored reference into the node of that particular copy.
    return [=](ScoreView& view, const NodeLinks& links) {
      if (title) view.title = &links.Get<platform::gui::Label>(*title);
      if (okButton) view.okButton = &links.Node(*okButton);
    };
  });
  registry.Register<ScoreButton>("ScoreButton");
  registry.Register<Spark>("Spark");
  registry.Register<LevelPicture>("LevelPicture", [](ComponentFields& f) -> Fields<LevelPicture> {
    // Read once at load, where a missing itemCount is an error. Each copy then gets the same
    // number, for example 14 for the meadow items.
    int count = f.Require<int32_t>("itemCount");
    return [=](LevelPicture& picture, const NodeLinks&) { picture.itemCount = count; };
  });
}

inline platform::app::EngineConfig HeadlessConfig() {
  platform::app::EngineConfig config;
  config.headless = true;
  return config;
}

class FactoryTest : public ::testing::Test {
 protected:
  FactoryTest() {
    // An exception thrown in a component hook reaches the test and fails it, instead of being
    // handled inside the world.
    world.SetHookErrorPolicy(platform::scene::HookErrorPolicy::Rethrow);
    container.Bind<platform::content::ContentStore>().FromInstance(store);
    container.Bind<ScoreService>().AsSingle();
    container.Install<CreateManagerInstaller>();
    container.Install<ResourcesManagerInstaller>();
    // The names have to be known before the first template is read, since an unknown type makes
    // the load fail.
    RegisterFactoryTestTypes(*container.Resolve<platform::scene::ComponentTypeRegistry>());
    container.Build();
    container.Initialize();
    createManager = container.Resolve<CreateManager>();
  }

  // Runs frames by hand; nothing in the engine advances between calls, so a test can look at the
  // state before a load completes.
  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) engine.RunFrame();
  }

  // The order matters: runtime and world are built on the engine, and members are destroyed in
  // reverse, so the container and the objects it owns go before the world, the runtime and the
  // engine.
  platform::app::Engine engine{std::make_shared<platform::app::ManualClock>(), HeadlessConfig()};
  platform::async::Runtime runtime{engine};
  platform::scene::World world{engine};
  std::shared_ptr<platform::content::ContentStore> store = std::make_shared<platform::content::ContentStore>(
      HIDEAWAY_SOURCE_DIR "/tests/game/core/factory/fixtures/content");
  platform::di::Container container;
  std::shared_ptr<CreateManager> createManager;
};

}  // namespace game::factory_test
