#pragma once
// ArrowVFX: the bobbing arrow the hint navigator points at an item with (templates/level/vfx/arrow,
// from VFXTemplates::ArrowVFXTemplate).
//
//   arrow.DoIdle(item);    // pops in above the item (below it, mirrored, near the picture's bottom)
//   arrow.Stop();          // shrinks away in 0.33 s, then hides
//
// Above: resting at the item's top plus half the arrow (+0.01), starting a quarter arrow higher;
// when that start lies at -3.66 or higher in world y it goes below the item instead, flipped (an
// arrow above would run into the HUD). It scales in in
// 0.33 s, then bobs to its resting y and back (0.99 s, in-out sine) without end. A new DoIdle kills
// the running bob first, so repeated hints never stack endless tweens. Main thread only.
#include <memory>

#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/sequence.h"

namespace game {

class LevelItem;

class ArrowVFX final : public platform::scene::Component {
 public:
  static constexpr float kScaleSeconds = 0.33f;
  static constexpr float kBobSeconds = 0.99f;
  static constexpr float kBelowLimit = -3.66f;
  static constexpr int kSortingOrder = 2001;

  void DoIdle(const LevelItem& target);
  void Stop();
  bool IsIdle() const { return _idleSequence && _idleSequence->IsActive(); }
  platform::scene::SpriteRenderer* Renderer() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void KillIdle();

  platform::Vector2 _rendererSize;
  std::shared_ptr<platform::tween::Tween> _scaleIn;
  std::shared_ptr<platform::tween::Tween> _idleSequence;
};

}  // namespace game
