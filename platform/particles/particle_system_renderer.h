#pragma once
// ParticleSystemRenderer: draws the live particles of the ParticleSystem on its object as quads,
// a sprite's texture tinted by each particle's colour, or plain coloured squares without a sprite.
//
//   auto& system = star.AddComponent<ParticleSystem>();
//   auto& look = star.AddComponent<ParticleSystemRenderer>();
//   look.SetSprite(sparkSprite);      // optional
//   look.SetSortingOrder(40);
//
// Each particle is a square of its current size centred on its position, turned by its rotation;
// local-space particles go through the node's world matrix (scale included), world-space ones are
// drawn where they are. The whole system is one entry of the frame's draw list, keyed like a sprite
// renderer outside any sorting group (sorting order, distance from the camera, creation order).
// Sorting groups do not reach particles.
//
// Lifetime: while active and enabled it joins the draw list of the current GuiSystem (none: nothing
// draws). It watches itself through a Ref while the list is drawn, so a renderer destroyed between
// filling and drawing is skipped. Disabling it (as a UI particle drawer would) stops only drawing.
#include <memory>

#include "platform/base/event.h"
#include "platform/base/matrix.h"
#include "platform/scene/component.h"

namespace platform::render {
class DrawList;
class Renderer;
}
namespace platform::scene {
class Sprite;
}

namespace platform::particles {

class ParticleSystemRenderer : public scene::Component {
 public:
  const std::shared_ptr<scene::Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<scene::Sprite> sprite) { _sprite = std::move(sprite); }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Draws the particles of the system on this object through `worldToScreen`; nothing without one.
  void Draw(render::Renderer& renderer, const Matrix2D& worldToScreen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CollectDrawEntry(render::DrawList& list);

  std::shared_ptr<scene::Sprite> _sprite;
  int _sortingOrder = 0;
  ScopedConnection _collect;
};

}  // namespace platform::particles
