/*
 * Draws a sprite through its node's matrix and keeps one process-wide list of enabled renderers,
 * which OnEnable and OnDisable maintain and All exposes by reference.
 */
#include "platform/scene/sprite_renderer.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/sprite.h"
#include "platform/scene/transform.h"

namespace platform::scene {

namespace {
std::vector<SpriteRenderer*>& Registry() {
  static std::vector<SpriteRenderer*> all;
  return all;
}
}  // namespace

Matrix2D SpriteRenderer::LocalToWorld() const {
  // The flip is the right-hand factor, so it acts first, in sprite space: it mirrors about the
  // pivot before the node's rotation and scale apply.
  return transform().WorldMatrix() * Matrix2D::Scaling({_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f});
}

Rect SpriteRenderer::LocalBounds() const { return _sprite ? _sprite->Bounds() : Rect(); }

void SpriteRenderer::Draw(render::Renderer& renderer, const Matrix2D& worldToScreen) const {
  if (!_sprite || _color.a <= 0.0f) return;
  const Matrix2D toScreen = worldToScreen * LocalToWorld();
  if (!_sprite->EnsureTexture(renderer, toScreen.a < 0.0f)) return;
  renderer.DrawTexture(*_sprite->Texture(), toScreen, _sprite->Bounds(), _color);
}

const std::vector<SpriteRenderer*>& SpriteRenderer::All() { return Registry(); }

void SpriteRenderer::OnEnable() {
  auto& all = Registry();
  // Keeps each renderer listed once; adding or erasing invalidates iterators a caller holds into
  // All().
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void SpriteRenderer::OnDisable() { std::erase(Registry(), this); }

}  // namespace platform::scene
