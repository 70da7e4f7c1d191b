#pragma once
// VFXFactory<T>: the factory over one memory pool of effect templates, each copy carrying the VFX
// T on its root. The pool is made on the first Create, with its initial size of idle copies, under
// a persistent node of its own (effects outlive the level scene they played in); it grows without
// limit. The factory owns the pool, and every effect it hands out holds the pool weakly.
//
//   class ShineVFXFactory final : public VFXFactory<ShineVFX> { ... kTemplate "templates/level/vfx/shine", 4 };
//   ShineVFX& shine = factory->Create();
//   shine.DespawnIt();                        // back to the pool
//
// A template whose root has no T fails at the first Create (InvalidOperationException). Main thread only.
#include <memory>
#include <string>

#include "game/core/class_extensions.h"
#include "game/core/factory/create_manager.h"
#include "game/core/factory/template_memory_pool.h"
#include "game/level/vfx/vfx.h"
#include "platform/base/exceptions.h"
#include "platform/base/ref.h"
#include "platform/scene/game_object.h"

namespace game {

template <typename T>
class VFXFactory {
  static_assert(std::is_base_of_v<VFX, T>, "VFXFactory<T>: T must derive from VFX");

 public:
  VFXFactory(std::shared_ptr<CreateManager> createManager, std::string templateKey, int initialSize)
      : _createManager(ClassExtensions::ThrowIfNull(createManager)),
        _templateKey(std::move(templateKey)),
        _initialSize(initialSize) {}
  virtual ~VFXFactory() = default;
  VFXFactory(const VFXFactory&) = delete;
  VFXFactory& operator=(const VFXFactory&) = delete;

  T& Create() {
    if (!_pool || !_pool->HasRoot()) _pool = std::make_shared<Pool>(_createManager, _templateKey, _initialSize);
    return _pool->Spawn(_pool);
  }

  const std::string& TemplateKey() const { return _templateKey; }
  int InitialSize() const { return _initialSize; }
  int NumActive() const { return _pool ? _pool->Copies().NumActive() : 0; }
  int NumTotal() const { return _pool ? _pool->Copies().NumTotal() : 0; }

 private:
  class Pool final : public IVFXPool {
   public:
    Pool(const std::shared_ptr<CreateManager>& createManager, const std::string& key, int initialSize)
        : _root(&MakeRoot(key)), _copies(createManager, createManager->LoadTemplate(key), initialSize, _root.Get()) {}

    T& Spawn(const std::shared_ptr<Pool>& self) {
      T& effect = _copies.Spawn();
      effect.OnSpawned(self);
      return effect;
    }
    void Despawn(VFX& effect) override {
      auto* typed = dynamic_cast<T*>(&effect);
      if (!typed) throw platform::InvalidOperationException("[VFXFactory] The effect is not of this pool's type.");
      _copies.Despawn(*typed);
      effect.OnDespawned();
    }
    bool HasRoot() const { return static_cast<bool>(_root); }
    const TemplateMemoryPool<T>& Copies() const { return _copies; }

   private:
    static platform::scene::Transform& MakeRoot(const std::string& key) {
      auto& root = platform::scene::GameObject::Create("VFXPool " + key);
      platform::scene::DontDestroyOnLoad(root);
      return root.transform();
    }

    platform::Ref<platform::scene::Transform> _root;
    TemplateMemoryPool<T> _copies;
  };

  std::shared_ptr<CreateManager> _createManager;
  std::string _templateKey;
  int _initialSize;
  std::shared_ptr<Pool> _pool;
};

}  // namespace game
