/*
 * Merges the world corners of several sprite renderers into one axis-aligned box, from which
 * GetSize takes width and height.
 */
#include "game/core/utils/engine/sprite_renderer_extensions.h"

#include <algorithm>

#include "platform/scene/sprite_renderer.h"

namespace game {

platform::Rect RendererExtensions::GetBounds(const std::vector<platform::scene::SpriteRenderer*>& renderers) {
  // Starting from zero keeps the origin inside the box, so layers spanning x 2 to 4 measure 4
  // wide, not 2.
  platform::Vector2 min{0, 0};
  platform::Vector2 max{0, 0};
  auto grow = [&](platform::Vector2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  };
  for (const auto* renderer : renderers) {
    // Null entries are skipped, so a list of nothing but nulls gives an empty box.
    if (!renderer) continue;
    const platform::Matrix2D toWorld = renderer->LocalToWorld();
    const platform::Rect local = renderer->LocalBounds();
    // All four corners are needed, because under rotation any of them can become the outermost.
    grow(toWorld.Apply({local.x, local.y}));
    grow(toWorld.Apply({local.x + local.width, local.y}));
    grow(toWorld.Apply({local.x, local.y + local.height}));
    grow(toWorld.Apply({local.x + local.width, local.y + local.height}));
  }
  return platform::Rect::MinMax(min, max);
}

platform::Vector3 SpriteRendererExtension::GetSize(const std::vector<platform::scene::SpriteRenderer*>& renderers) {
  if (renderers.empty()) return {0, 0, 0};
  const platform::Rect box = RendererExtensions::GetBounds(renderers);
  return {box.width, box.height, 0};
}

}  // namespace game
