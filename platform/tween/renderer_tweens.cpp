/*
 * Supplies BindTo with the accessors that tween a sprite's colour, a sprite's alpha or an
 * outline's alpha.
 */
#include "platform/tween/renderer_tweens.h"

#include "platform/scene/outline_renderer.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/target_bound.h"

namespace platform::tween {

std::shared_ptr<Tween> ColorTo(scene::SpriteRenderer& renderer, Color color, float duration) {
  return detail::BindTo(
      renderer, [](scene::SpriteRenderer& r) { return r.Color(); },
      [](scene::SpriteRenderer& r, Color c) { r.SetColor(c); }, color, duration);
}

std::shared_ptr<Tween> FadeTo(scene::SpriteRenderer& renderer, float alpha, float duration) {
  // Only alpha is tweened; the other channels are read afresh at each write, so a colour set
  // meanwhile keeps its red, green and blue.
  return detail::BindTo(
      renderer, [](scene::SpriteRenderer& r) { return r.Color().a; },
      [](scene::SpriteRenderer& r, float a) { r.SetColor(r.Color().WithAlpha(a)); }, alpha, duration);
}

// The tween's target is the OutlineParameters object itself, so KillTweensOf must be given that
// object to reach this fade.
std::shared_ptr<Tween> FadeTo(scene::OutlineParameters& outline, float alpha, float duration) {
  return detail::BindTo(
      outline, [](scene::OutlineParameters& o) { return o.color.a; },
      [](scene::OutlineParameters& o, float a) { o.color.a = a; }, alpha, duration);
}

}  // namespace platform::tween
