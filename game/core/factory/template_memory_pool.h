#pragma once
// TemplateMemoryPool<T>: a TemplatePool (template_pool.h) that hands out the component T on each
// copy's root.
//
//   TemplateMemoryPool<FloatingText> texts(createManager, floatingTextTemplate, 8, &effectsRoot.transform());
//   FloatingText& text = texts.Spawn();
//   text.Play("+10", [&texts, watch = platform::Ref<FloatingText>(&text)] {
//     if (watch) texts.Despawn(*watch);       // each copy returns itself when its animation ends
//   });
//
// A template whose root has no T is refused when the first copy is made (InvalidOperationException).
#include <memory>
#include <string>

#include "game/core/factory/template_pool.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/di/type_name.h"

namespace game {

template <typename T>
class TemplateMemoryPool {
 public:
  TemplateMemoryPool(std::shared_ptr<CreateManager> createManager,
                     std::shared_ptr<const platform::scene::SceneTemplate> source, int initialSize,
                     platform::scene::Transform* parent = nullptr)
      : _pool(std::move(createManager), std::move(source), initialSize, parent) {
    platform::scene::GameObject* copy = _pool.AnyCopy();
    if (copy && !copy->GetComponent<T>()) {
      _pool.Clear();
      ThrowNoComponent();
    }
  }

  T& Spawn() {
    platform::scene::GameObject& copy = _pool.Spawn();
    T* component = copy.GetComponent<T>();
    if (!component) {
      _pool.Despawn(copy);
      ThrowNoComponent();
    }
    return *component;
  }
  void Despawn(T& item) { _pool.Despawn(item.gameObject()); }
  void Clear() { _pool.Clear(); }

  int InitialSize() const { return _pool.InitialSize(); }
  int NumTotal() const { return _pool.NumTotal(); }
  int NumActive() const { return _pool.NumActive(); }
  int NumInactive() const { return _pool.NumInactive(); }

 private:
  [[noreturn]] void ThrowNoComponent() const {
    throw platform::InvalidOperationException(platform::Format(
        "[TemplatePool] The template '{0}' has no {1} on its root.", _pool.Template().Name(), platform::di::TypeName<T>()));
  }

  TemplatePool _pool;
};

}  // namespace game
