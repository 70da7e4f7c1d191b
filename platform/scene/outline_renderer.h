#pragma once
// OutlineRenderer: a one-colour rim around a sprite, drawn as eight copies of the sprite's
// silhouette pushed out by the outline width in eight directions and tinted by the outline colour.
//
//   auto& outline = item.AddComponent<OutlineRenderer>();
//   outline.SetSprite(itemRenderer.sprite());
//   outline.SetSortingOrder(itemRenderer.SortingOrder() - 1);   // behind the item's own sprite
//   outline.Parameters().color = Color(1, 0.9f, 0.2f, 0.0f);    // invisible until faded in
//   outline.Parameters().width = 0.04f;                          // world units
//   hint.SetSortingOrder(2000);  hint.SetDrawsSprite(true);      // over the scenery, item on top
//
// The silhouette (Sprite::Silhouette) is white with the sprite's alpha, so the rim is exactly the
// outline colour on dark and many-coloured sprites alike, with the sprite's soft edges. It is baked
// on the first draw and shared by every outline of that sprite. A sprite whose pixels cannot be read
// back falls back to tinted copies of the sprite itself (the colour multiplies its own, so the rim
// comes out darker on dark sprites); the sprite logs that once.
//
// The parameters are owned by the renderer and die with it: once its object is destroyed they read
// as gone through any Ref, so tweens that target them stop (see TweenExtensions::DoYoyo). Nothing
// draws without a sprite, while disabled or while its object is inactive; no rim at alpha 0 or
// width 0.
// Lifetime of the draw subscription is as for ParticleSystemRenderer: it joins the current
// GuiSystem's draw list while active and enabled, keyed like a sprite renderer outside any group.
#include <memory>

#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/matrix.h"
#include "platform/base/ref.h"
#include "platform/scene/component.h"

namespace platform::render {
class DrawList;
class Renderer;
}

namespace platform::scene {

class Sprite;

class OutlineParameters : public platform::Trackable {
 public:
  platform::Color color = platform::Color::White();
  float width = 0.03f;  // world units
};

class OutlineRenderer : public Component {
 public:
  static constexpr int kCopies = 8;

  const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  OutlineParameters& Parameters() { return _parameters; }
  const OutlineParameters& Parameters() const { return _parameters; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }
  // Also draws the sprite itself, untinted, over its rim, whatever the rim's alpha: for an outline
  // sorted above its item (a hint shown over the scenery), whose silhouette would otherwise cover
  // the item in one colour.
  bool DrawsSprite() const { return _drawsSprite; }
  void SetDrawsSprite(bool draws) { _drawsSprite = draws; }

  void Draw(render::Renderer& renderer, const Matrix2D& worldToScreen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CollectDrawEntry(render::DrawList& list);

  std::shared_ptr<Sprite> _sprite;
  int _sortingOrder = 0;
  bool _drawsSprite = false;
  ScopedConnection _collect;
  OutlineParameters _parameters;
};

}  // namespace platform::scene
