#pragma once
// What the hint navigator puts on the level: the pulsing outline around the item it points out and
// the arrow bobbing over it.
//
//   auto outline = NavigatorOutline::Create();            // made once, reused
//   outline->Attach(item);                                // around the item, pulsing
//   pauseService->AddObserver(outline);                   // stands still with the game
//   outline->Remove();                                    // detached, hidden, pulse stopped
//   auto arrow = NavigatorArrow::Create();
//   arrow->DoIdle(item);  arrow->Stop();
//
// Both are shared handles over scene objects: the objects go with their scene (an outline attached
// to an item goes with the level), and every call on a handle whose object is gone does nothing.
// Main thread only.
#include <memory>

#include "game/core/pause/i_pauseable.h"
#include "platform/base/ref.h"
#include "platform/scene/game_object.h"
#include "platform/scene/outline_renderer.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/sequence.h"

namespace game {

class LevelItem;

class NavigatorOutline final : public IPauseable {
 public:
  static constexpr float kPulseSeconds = 0.66f;
  static constexpr float kWidth = 0.08f;
  static constexpr int kSortingOrder = 2000;

  static std::shared_ptr<NavigatorOutline> Create();
  ~NavigatorOutline() override;

  // Parented to the item at its origin with scale 1, given its sprite, shown and pulsing.
  void Attach(LevelItem& item);
  // Detached, deactivated, the pulse stopped.
  void Remove();
  void Pause(bool pause) override;

  bool IsAlive() const { return _object.IsAlive(); }
  bool IsShowing() const;
  bool IsPulsing() const { return _pulse && _pulse->IsActive(); }
  platform::scene::OutlineRenderer* Renderer() const { return _renderer.Get(); }

 private:
  void StopPulse();

  platform::Ref<platform::scene::GameObject> _object;
  platform::Ref<platform::scene::OutlineRenderer> _renderer;
  std::shared_ptr<platform::tween::Sequence> _pulse;
};

class NavigatorArrow final {
 public:
  static constexpr const char* kSprite = "sprites/ui/hint_arrow";
  static constexpr int kSortingOrder = 2001;
  static constexpr float kLift = 0.6f;      // above the item's top, world units
  static constexpr float kBob = 0.25f;      // world units
  static constexpr float kBobSeconds = 0.5f;
  static constexpr float kScale = 0.6f;

  static std::shared_ptr<NavigatorArrow> Create();
  ~NavigatorArrow();

  // Over the item's top, bobbing up and down until Stop.
  void DoIdle(const LevelItem& item);
  void Stop();

  bool IsAlive() const { return _object.IsAlive(); }
  bool IsShowing() const;
  platform::scene::GameObject* Object() const { return _object.Get(); }

 private:
  platform::Ref<platform::scene::GameObject> _object;
  platform::Ref<platform::scene::SpriteRenderer> _renderer;
  std::shared_ptr<platform::tween::Sequence> _bob;
};

}  // namespace game
