#pragma once
// SpriteRenderer: draws a Sprite at its node, tinted, in the global draw order (SpriteLayer).
//
//   auto& renderer = GameObject::Create("Cat").AddComponent<SpriteRenderer>();
//   renderer.SetSprite(Sprite::Load(store, gfx, "sprites/items/cat"));
//   renderer.SetSortingOrder(12);
//   renderer.SetColor(Color(1, 1, 1, 0.5f));      // multiplies the texture
//   renderer.SetFlipX(true);                      // mirrors about the pivot
//
// Mirroring: flipX/flipY and a negative scale on the node (or an ancestor) both go through the
// node matrix, so a mirrored sprite is exact on either renderer. A renderer outside any SortingGroup
// is an entry of the draw list on its own; inside one it draws with the group (sorting_group.h).
// Nothing draws without a sprite, while disabled or while its object is inactive.
#include <memory>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/matrix.h"
#include "platform/base/rect.h"
#include "platform/scene/component.h"

namespace platform::render {
class Renderer;
}

namespace platform::scene {

class Sprite;

class SpriteRenderer : public Component {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  platform::Color Color() const { return _color; }
  void SetColor(platform::Color color) { _color = color; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }

  // The sprite's local space (pivot at the origin) to world: the node matrix with the flips.
  Matrix2D LocalToWorld() const;
  // The sprite's box in its local space; empty without a sprite.
  Rect LocalBounds() const;
  // Draws through `worldToScreen` when it has a sprite with a live texture; a deferred sprite is
  // rasterised through `renderer` here, the first time it is drawn.
  void Draw(render::Renderer& renderer, const Matrix2D& worldToScreen) const;

  // Active and enabled renderers, in the order they were enabled.
  static const std::vector<SpriteRenderer*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Sprite> _sprite;
  platform::Color _color = platform::Color::White();
  int _sortingOrder = 0;
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace platform::scene
