#pragma once
// LevelItemOutline: the pulsing rim the hint navigator puts around an item (templates/level/vfx/
// item_outline, from VFXTemplates::ItemOutlineTemplate): an OutlineRenderer whose colour's alpha
// breathes 0 -> 1 -> 0 in 0.66 s steps while idle.
//
//   outline.SetSprite(item.Renderer()->sprite());
//   outline.DoIdle();          // the endless pulse; a second DoIdle replaces it, never adds one
//   outline.Pause(true);       // the game paused: the rim goes out until Pause(false) starts it again
//   outline.Stop();            // the pulse killed where it is, the rim invisible
//
// The pulse targets the outline parameters, which die with the object. Main thread only.
#include <memory>

#include "game/core/pause/i_pauseable.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/outline_renderer.h"
#include "platform/tween/sequence.h"

namespace platform::scene {
class Sprite;
}

namespace game {

class LevelItemOutline final : public platform::scene::Component, public IPauseable {
 public:
  static constexpr float kIdleSeconds = 0.66f;

  void SetSprite(std::shared_ptr<platform::scene::Sprite> sprite);
  void Fade(float alpha);
  float Alpha() const;
  void DoIdle();
  void Stop();
  void Pause(bool pause) override;
  bool IsPulsing() const { return _idleSequence && _idleSequence->IsActive(); }

  platform::scene::OutlineRenderer* Outline() const;

 protected:
  // Adds the OutlineRenderer when the template has none.
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<platform::tween::Sequence> _idleSequence;
};

}  // namespace game
