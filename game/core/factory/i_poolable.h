#pragma once
// A component on a pooled copy's root that wants to hear when the pool hands it out or takes it back
// (template_pool.h): reset its state in OnSpawned, stop its animations in OnDespawned.
namespace game {

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  virtual void OnSpawned() = 0;    // after the copy became active
  virtual void OnDespawned() = 0;  // after the copy became inactive
};

}  // namespace game
