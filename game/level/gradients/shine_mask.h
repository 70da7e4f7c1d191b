#pragma once
// ShineMask: the shine over a regular picture, a sprite renderer seen through a sprite mask with its
// own sorting range. Dormant in this game: the level resource sets its range (3008, 3009) and
// switches it off; showing it would need the same bake as LevelItemGradient.
//
//   auto& shine = *node.GetComponent<ShineMask>();
//   shine.SetOrder(3008, 3009);     // mask range back < order <= front; the shine draws at front
//   shine.Enable(false);
//
// Parts are found when the component wakes: the SpriteMask and the SpriteRenderer on its node or
// below (template shine_mask.json). A missing part is a template mistake and throws.
#include "platform/base/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/sprite_renderer.h"
#include "game/level/gradients/sprite_mask.h"

namespace game {

class ShineMask : public platform::scene::Component {
 public:
  SpriteMask& SetOrder(int back, int front);
  // The level resource's name for SetOrder.
  SpriteMask& SetSortingRange(int back, int front) { return SetOrder(back, front); }
  void Enable(bool on);

  SpriteMask* mask() const { return _mask.Get(); }
  platform::scene::SpriteRenderer* shine() const { return _shine.Get(); }

 protected:
  void Awake() override { FindParts(); }

 private:
  void FindParts();

  platform::Ref<SpriteMask> _mask;
  platform::Ref<platform::scene::SpriteRenderer> _shine;
};

}  // namespace game
