#pragma once
// World: the scene core of one engine. It owns the scenes and their objects' storage, runs the
// component hooks in the engine's phases and switches scenes by build index.
//
//   app::Engine engine(clock, config);
//   scene::World world(engine);
//   world.RegisterScene(0, "Menu", [](Scene& s) { GameObject::Create("MenuRoot").AddComponent<Menu>(); });
//   world.LoadScene(0);                         // synchronous, for the start scene
//   auto op = world.LoadSceneAsync(1);          // over frames; see async_operation.h
//
// Phases it registers: FramePhase::Components (scene loads advance, then pending Starts, then
// Updates), FramePhase::LateUpdate (LateUpdates), FramePhase::EndOfFrame (FlushDestroyed).
//
// Activating a scene (single mode, as LoadScene and a finished LoadSceneAsync do):
//   1. The new scene is made and becomes the active scene, so objects created from now on land in it.
//   2. The old scene reads not loaded and its root objects are destroyed (persistent ones stay).
//   3. The scene's populate function runs.
//   4. OnActiveSceneChanged(old, new); for an async load the operation then reads done and raises
//      OnCompleted; then OnSceneLoaded(new).
// An unknown build index is logged as an error: LoadSceneAsync returns nullptr and LoadScene returns
// false, and nothing changes. A populate function that throws is rethrown by LoadScene; in an async
// load it is logged and the load still completes.
//
// Lifetime: one World per engine at a time (Current()), used from the main thread only. It must be
// destroyed before its engine.
// Destroying it destroys every object (OnDisable and OnDestroy run) and frees all memory.
// FlushDestroyed called from inside a component hook waits until the running pass ends.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/engine.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/scene/async_operation.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform::scene {

namespace detail {
class Lifecycle;
class PassGuard;
}  // namespace detail

enum class HookErrorPolicy {
  Log,      // an exception escaping a hook is logged and the engine goes on (the default)
  Rethrow,  // it propagates to the caller (RunFrame, AddComponent, Destroy...)
};

class World : public Trackable {
 public:
  static constexpr int kPrepareFrames = 10;
  static constexpr float kPreparedProgress = 0.9f;

  explicit World(platform::app::Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Throws InvalidOperationException when no World exists.
  static World& Current();
  static World* TryCurrent();

  Scene& ActiveScene() { return *_active; }
  Scene& PersistentScene() { return *_persistent; }

  // What each build index holds. Registering an index twice throws InvalidOperationException.
  void RegisterScene(int buildIndex, std::string name, std::function<void(Scene&)> populate);
  bool HasScene(int buildIndex) const { return _registry.count(buildIndex) > 0; }

  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  bool LoadScene(int buildIndex);

  platform::Event<Scene&> OnSceneLoaded;
  platform::Event<Scene&, Scene&> OnActiveSceneChanged;  // (old, new)

  void FlushDestroyed();

  size_t ObjectCount() const;           // live (not destroyed) objects in every scene
  size_t PendingFreeCount() const;      // destroyed objects and components not yet freed
  void SetHookErrorPolicy(HookErrorPolicy policy) { _hookErrorPolicy = policy; }
  HookErrorPolicy GetHookErrorPolicy() const { return _hookErrorPolicy; }

 private:
  friend class detail::Lifecycle;
  friend class detail::PassGuard;

  struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> populate;
  };

  void RunComponentsPhase();
  void RunLateUpdatePhase();
  void AdvanceLoads();
  void Activate(int buildIndex, bool rethrowPopulate, AsyncOperation* operation);
  void DestroyAll();

  platform::app::Engine& _engine;
  std::vector<int> _phaseHandlers;
  std::map<int, SceneEntry> _registry;
  std::unique_ptr<Scene> _persistent;
  std::unique_ptr<Scene> _active;
  std::vector<std::unique_ptr<Scene>> _retired;  // unloaded, freed with their objects
  std::vector<TrackedPtr<GameObject>> _objects;  // creation order
  std::vector<Component*> _components;                // creation order, the update order
  std::deque<std::shared_ptr<AsyncOperation>> _loads;
  size_t _pendingFree = 0;
  int _awakeBatchDepth = 0;
  std::vector<Component*> _deferredAwake;  // attached inside an AwakeBatch, in attach order
  int _passDepth = 0;
  bool _flushWanted = false;
  HookErrorPolicy _hookErrorPolicy = HookErrorPolicy::Log;
};

}  // namespace platform::scene
