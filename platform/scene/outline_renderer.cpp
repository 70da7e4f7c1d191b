/*
 * Draws a tinted rim by stamping one picture at even steps around a circle, with the untinted
 * sprite optionally on top. Enabling joins the draw list, each collection with a sprite set adds
 * an entry at the current sorting order, and disabling leaves the list. Draw reads the parameters
 * when it runs, so a fade needs no notification.
 */
#include "platform/scene/outline_renderer.h"

#include <cmath>
#include <numbers>

#include "platform/base/bind_weak.h"
#include "platform/gui/gui_system.h"
#include "platform/render/draw_list.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite.h"
#include "platform/scene/transform.h"
#include "platform/scene/world_draw_entry.h"

namespace platform::scene {

void OutlineRenderer::Draw(render::Renderer& renderer, const Matrix2D& worldToScreen) const {
  const float width = _parameters.width;
  const bool drawsRim = _parameters.color.a > 0.0f && width > 0.0f;
  if (!_sprite || (!drawsRim && !_drawsSprite)) return;
  const Matrix2D toScreen = worldToScreen * transform().WorldMatrix();
  // Must come before the texture reads below: a deferred sprite has no texture until this
  // succeeds, and both draw paths dereference it.
  if (!_sprite->EnsureTexture(renderer, toScreen.a < 0.0f)) return;
  if (drawsRim) {
    const std::shared_ptr<render::Texture> silhouette = _sprite->Silhouette(renderer);
    const render::Texture& picture = silhouette ? *silhouette : *_sprite->Texture();
    for (int i = 0; i < kCopies; ++i) {
      // Eight copies give steps of 45 degrees; at width 0.04, copy 1 is shifted by about (0.028,
      // 0.028).
      const float angle = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kCopies;
      // The offset is in the sprite's local space, so the rim scales and turns with the node.
      const Matrix2D offset = Matrix2D::Translation({std::cos(angle) * width, std::sin(angle) * width});
      renderer.DrawTexture(picture, toScreen * offset, _sprite->Bounds(), _parameters.color);
    }
  }
  // Drawn through the rim's fades too, so the item does not blink under the scenery at each trough.
  if (_drawsSprite) renderer.DrawTexture(*_sprite->Texture(), toScreen, _sprite->Bounds(), Color::White());
}

void OutlineRenderer::OnEnable() { _collect = scene::JoinWorldDrawList(*this, &OutlineRenderer::CollectDrawEntry); }

void OutlineRenderer::CollectDrawEntry(render::DrawList& list) {
  if (!_sprite) return;
  scene::AddWorldDrawEntry(list, *this, _sortingOrder);
}

void OutlineRenderer::OnDisable() { _collect.Disconnect(); }

// The parameters are a member, so this ends Refs to them at destruction instead of when the
// component's memory is freed.
void OutlineRenderer::OnDestroy() { _parameters.MarkDestroyed(); }

}  // namespace platform::scene
