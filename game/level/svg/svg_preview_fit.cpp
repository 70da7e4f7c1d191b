/*
 * Measures the combined box of the sprite layers in the object's own space, then scales and moves
 * the object so that the box sits centred in the parent's rectangle. Fit only reads the stored
 * box, so Measure has to run again after layers change.
 */
#include "game/level/svg/svg_preview_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_renderer.h"

namespace game {

namespace {

// A matrix without skew as the transform's local position, rotation and scale (z kept).
void SetLocal(platform::scene::Transform& transform, const platform::Matrix2D& m) {
  const float scaleX = std::hypot(m.a, m.b);
  // The determinant keeps a mirrored axis: a=2, d=-3 with b=c=0 gives scaleX 2 and scaleY -6/2 =
  // -3, where a plain length would lose the sign. A near-zero x axis uses the length instead of
  // dividing by it.
  const float scaleY = scaleX > 1e-6f ? m.Determinant() / scaleX : std::hypot(m.c, m.d);
  constexpr float kDegrees = 180.0f / 3.14159265358979f;
  transform.SetLocalPosition({m.tx, m.ty, transform.LocalPosition().z});
  transform.SetLocalRotationZ(std::atan2(m.b, m.a) * kDegrees);
  transform.SetLocalScale({scaleX, scaleY, transform.LocalScale().z});
}

}  // namespace

void SVGPreviewFit::Measure() {
  const platform::Matrix2D toLocal = transform().WorldMatrix().Inverse();
  bool any = false;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (auto* renderer : gameObject().GetComponentsInChildren<platform::scene::SpriteRenderer>()) {
    if (!renderer->sprite()) continue;
    // Going through world space and back cancels this object's own placement, so a box measured
    // after a Fit is the same as before it.
    const platform::Matrix2D local = toLocal * renderer->LocalToWorld();
    const platform::Rect box = renderer->LocalBounds();
    const platform::Vector2 corners[] = {{box.x, box.y}, {box.x + box.width, box.y}, {box.x, box.y + box.height},
                                         {box.x + box.width, box.y + box.height}};
    for (const auto& corner : corners) {
      const platform::Vector2 p = local.Apply(corner);
      // The first corner seeds the limits; starting from the zeros would stretch layers spanning 5
      // to 8 into a box from 0 to 8.
      minX = any ? std::min(minX, p.x) : p.x;
      minY = any ? std::min(minY, p.y) : p.y;
      maxX = any ? std::max(maxX, p.x) : p.x;
      maxY = any ? std::max(maxY, p.y) : p.y;
      any = true;
    }
  }
  // Without any sprite this is an empty box, which Fit refuses, avoiding a division by zero.
  _bounds = {minX, minY, maxX - minX, maxY - minY};
}

void SVGPreviewFit::Fit() {
  auto* parent = transform().Parent();
  auto* rect = parent ? parent->gameObject().GetComponent<platform::gui::RectTransform>() : nullptr;
  if (!rect || _bounds.width <= 0.0f || _bounds.height <= 0.0f) return;
  const platform::Rect box = rect->WorldBounds();
  // The tighter side decides: a 200 x 100 box in a 100 x 100 rectangle gives 0.9 * min(0.5, 1) =
  // 0.45, so it shows at 90 x 45.
  const float scale = kFill * std::min(box.width / _bounds.width, box.height / _bounds.height);
  const platform::Vector2 centre{box.x + box.width / 2.0f, box.y + box.height / 2.0f};
  const platform::Vector2 boundsCentre{_bounds.x + _bounds.width / 2.0f, _bounds.y + _bounds.height / 2.0f};
  // Applied right to left: the box centre goes to the origin, is scaled there, then moves to the
  // rectangle's centre.
  const platform::Matrix2D world = platform::Matrix2D::Translation(centre) * platform::Matrix2D::Scaling({scale, scale}) *
                                   platform::Matrix2D::Translation({-boundsCentre.x, -boundsCentre.y});
  SetLocal(transform(), parent->WorldMatrix().Inverse() * world);
}

}  // namespace game
