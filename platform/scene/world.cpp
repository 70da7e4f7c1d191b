/*
 * Runs the per-frame life of scene objects: it starts and updates components, swaps the active
 * scene and frees what was destroyed. Destruction has two steps: Destroy marks objects dead while
 * hooks may still be running, and FlushDestroyed later releases the storage. Passes, scene
 * activation and the freeing itself hold a PassGuard, and a flush asked for while _passDepth is
 * above zero is only noted in _flushWanted. Async loads wait in a queue that the Components phase
 * advances, and both kinds of load end in Activate.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <exception>

#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/scene/lifecycle.h"

namespace platform::scene {

namespace {
// Set as the constructor's work succeeds and cleared at the very end of the destructor, so hooks
// run during shutdown can still reach the World through Current().
World* g_current = nullptr;
// A hook that keeps making objects while the world shuts down would otherwise never let it end.
constexpr int kShutdownRounds = 8;
}  // namespace

World::World(platform::app::Engine& engine) : _engine(engine) {
  if (g_current) throw InvalidOperationException("[World] Only one World may exist at a time.");
  // Build index -1 marks the two scenes that do not come from the registry.
  _persistent = std::make_unique<Scene>(detail::SceneKey{}, "DontDestroyOnLoad", -1);
  _active = std::make_unique<Scene>(detail::SceneKey{}, "Untitled", -1);
  g_current = this;
  using platform::app::FramePhase;
  _phaseHandlers.push_back(engine.AddPhaseHandler(FramePhase::Components, BindWeak(this, &World::RunComponentsPhase)));
  _phaseHandlers.push_back(engine.AddPhaseHandler(FramePhase::LateUpdate, BindWeak(this, &World::RunLateUpdatePhase)));
  _phaseHandlers.push_back(engine.AddPhaseHandler(FramePhase::EndOfFrame, BindWeak(this, &World::FlushDestroyed)));
}

World::~World() {
  // _engine is a plain reference, so it is touched only while that engine is still the current
  // one.
  if (platform::app::Engine::Current() == &_engine) {
    for (int id : _phaseHandlers) _engine.RemovePhaseHandler(id);
  }
  // Loads still queued are dropped here without being completed.
  _loads.clear();
  // Nothing may escape a destructor.
  _hookErrorPolicy = HookErrorPolicy::Log;
  // Objects point at their scenes, so they are destroyed and freed before the retired scenes go.
  DestroyAll();
  _retired.clear();
  if (g_current == this) g_current = nullptr;
}

World& World::Current() {
  if (!g_current) throw InvalidOperationException("[World] No World exists; make one for the engine first.");
  return *g_current;
}

World* World::TryCurrent() { return g_current; }

void World::RegisterScene(int buildIndex, std::string name, std::function<void(Scene&)> populate) {
  if (auto it = _registry.find(buildIndex); it != _registry.end()) {
    throw InvalidOperationException(Format("[World] RegisterScene({0}, '{1}'): the index is already registered as '{2}'.",
                                           buildIndex, name, it->second.name));
  }
  _registry.emplace(buildIndex, SceneEntry{std::move(name), std::move(populate)});
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log::Error(Format("[World] LoadSceneAsync({0}): no scene is registered at that build index.", buildIndex));
    return nullptr;
  }
  auto operation = std::make_shared<AsyncOperation>(buildIndex);
  // The queue and the caller share the operation, so it lives on even if the caller drops its
  // pointer.
  _loads.push_back(operation);
  return operation;
}

bool World::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log::Error(Format("[World] LoadScene({0}): no scene is registered at that build index.", buildIndex));
    return false;
  }
  // Runs at once and does not wait behind queued async loads.
  Activate(buildIndex, true, nullptr);
  return true;
}

// Shared end of both load paths. The operation is null for a synchronous load. The guard puts off
// flushing, so the old scene's objects keep their storage until the listeners below have run.
void World::Activate(int buildIndex, bool rethrowPopulate, AsyncOperation* operation) {
  detail::PassGuard guard(*this);
  const SceneEntry entry = _registry.at(buildIndex);  // a copy: populate may register more scenes

  std::unique_ptr<Scene> old = std::move(_active);
  _active = std::make_unique<Scene>(detail::SceneKey{}, entry.name, buildIndex);
  Scene& next = *_active;
  Scene& previous = *old;
  previous._loaded = false;
  // The retired list takes ownership of the Scene, which itself does not move, so the reference
  // taken above stays valid for the events.
  _retired.push_back(std::move(old));

  // Hooks of the dying objects may hang new roots on the old scene; they go too.
  for (int round = 0; round < kShutdownRounds && !previous._roots.empty(); ++round) {
    for (GameObject* root : previous.RootObjects()) Destroy(*root);
  }

  if (entry.populate) {
    try {
      entry.populate(next);
    } catch (const std::exception& e) {
      // The switch is not undone: the new scene stays active, the old one stays retired, and
      // neither scene event is raised.
      if (rethrowPopulate) throw;
      Log::Error(Format("[World] Populating scene '{0}' ({1}) failed: {2}", entry.name, buildIndex, e.what()));
    }
  }

  OnActiveSceneChanged.Raise(previous, next);
  if (operation) {
    // Progress and the done flag are set before the event, so an OnCompleted listener already
    // reads a finished operation.
    operation->_progress = 1.0f;
    operation->_done = true;
    operation->OnCompleted.Raise();
  }
  OnSceneLoaded.Raise(next);
}

void World::AdvanceLoads() {
  if (_loads.empty()) return;
  std::shared_ptr<AsyncOperation> operation = _loads.front();
  if (operation->_framesPrepared < kPrepareFrames) {
    ++operation->_framesPrepared;
    operation->_progress = kPreparedProgress * static_cast<float>(operation->_framesPrepared) / kPrepareFrames;
    return;
  }
  if (!operation->_allowSceneActivation) return;
  // Popped before activation, so listeners see a queue without this load; the local shared pointer
  // keeps the operation alive.
  _loads.pop_front();
  Activate(operation->_buildIndex, false, operation.get());
}

void World::RunComponentsPhase() {
  detail::PassGuard guard(*this);
  // Runs before the count is taken, so components added by a scene activated now can start and
  // update in this same frame.
  AdvanceLoads();
  // Components added from here on wait for the next frame; the list only grows during a pass.
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    // Indexed access is needed because a hook may append to the list and reallocate it, which
    // would invalidate iterators.
    Component& c = *_components[i];
    if (!c._isOn || c._started) continue;
    // Set before the call, so Start is not run again even when it throws.
    c._started = true;
    detail::Lifecycle::Invoke(c, &Component::Start, "Start");
  }
  // A second loop, so the pending Starts come before the first Update. _isOn is read again because
  // a hook may have switched the component off meanwhile.
  for (size_t i = 0; i < count; ++i) {
    Component& c = *_components[i];
    if (c._isOn && c._started) detail::Lifecycle::Invoke(c, &Component::Update, "Update");
  }
}

void World::RunLateUpdatePhase() {
  detail::PassGuard guard(*this);
  const size_t count = _components.size();
  for (size_t i = 0; i < count; ++i) {
    Component& c = *_components[i];
    if (c._isOn && c._started) detail::Lifecycle::Invoke(c, &Component::LateUpdate, "LateUpdate");
  }
}

void World::FlushDestroyed() {
  if (_passDepth > 0) {
    _flushWanted = true;
    return;
  }
  _flushWanted = false;
  if (_pendingFree == 0) return;
  // Reset before anything is freed, so that destruction counted by the destructors below is left
  // for a later flush.
  _pendingFree = 0;

  // This list holds raw pointers, so dead components must leave it while their storage still
  // exists.
  std::erase_if(_components, [](const Component* c) { return !c->IsAlive(); });
  // Dead entries move out first and die last, so a destructor that touches the world finds its
  // containers consistent.
  std::vector<TrackedPtr<Component>> deadComponents;
  std::vector<TrackedPtr<GameObject>> deadObjects;
  for (auto& object : _objects) {
    if (!object->IsAlive()) {
      // A dead object takes its component list along; only surviving objects are searched for
      // single dead components.
      deadObjects.push_back(std::move(object));
      continue;
    }
    auto& list = object->_components;
    for (auto& c : list) {
      if (!c->IsAlive()) deadComponents.push_back(std::move(c));
    }
    std::erase(list, nullptr);
  }
  // The moves above left null entries, which are dropped only now so that the loop did not change
  // the list it was walking.
  std::erase(_objects, nullptr);

  // A retired scene goes once no object left in _objects refers to it; the dead ones were moved
  // out above and no longer count.
  std::erase_if(_retired, [&objects = _objects](const std::unique_ptr<Scene>& scene) {
    return std::none_of(objects.begin(), objects.end(),
                        [&](const TrackedPtr<GameObject>& o) { return o->_scene == scene.get(); });
  });

  // Makes a FlushDestroyed called from one of these destructors wait instead of re-entering.
  detail::PassGuard guard(*this);
  deadComponents.clear();
  deadObjects.clear();
}

void World::DestroyAll() {
  for (int round = 0; round < kShutdownRounds && !_objects.empty(); ++round) {
    // Rebuilt each round because the flush below may free retired scenes and leave old pointers
    // dangling.
    std::vector<Scene*> scenes{_active.get(), _persistent.get()};
    for (auto& retired : _retired) scenes.push_back(retired.get());
    for (Scene* scene : scenes) {
      for (GameObject* root : scene->RootObjects()) Destroy(*root);
    }
    FlushDestroyed();
  }
  // Whatever a misbehaving hook kept alive is freed without its hooks.
  _components.clear();
  _objects.clear();
}

size_t World::ObjectCount() const {
  return static_cast<size_t>(
      std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return !o->IsDestroyed(); }));
}

// Counts afresh instead of reading _pendingFree. A destroyed object counts once whatever it holds,
// so one with three components adds 1, while a live object with two destroyed components adds 2.
size_t World::PendingFreeCount() const {
  size_t count = 0;
  for (const auto& object : _objects) {
    if (!object->IsAlive()) {
      ++count;
      continue;
    }
    for (const auto& c : object->_components) {
      if (!c->IsAlive()) ++count;
    }
  }
  return count;
}

}  // namespace platform::scene
