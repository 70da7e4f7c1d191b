/*
 * Measures a picture from its front layer in world units and derives from that a centred working
 * area half as wide and half as high. Both results are computed afresh on each call, so they
 * follow later changes of the node's scale.
 */
#include "game/level/items/level_stuff_image.h"

#include <algorithm>
#include <array>

#include "game/level/items/level_stuff_item.h"
#include "platform/scene/sprite_renderer.h"

namespace game {

platform::Vector2 LevelStuffImage::GetSize() const {
  if (!front) return {};
  const platform::Rect local = front->LocalBounds();
  if (local.width <= 0.0f || local.height <= 0.0f) return {};
  // The world box of the front layer: its corners through the node matrix, so scale counts.
  const platform::Matrix2D toWorld = front->LocalToWorld();
  // All four corners are needed because rotation can make any of them the extreme: a 4 by 2 box
  // turned 90 degrees measures 2 by 4.
  const std::array<platform::Vector2, 4> corners{
      toWorld.Apply({local.x, local.y}), toWorld.Apply({local.x + local.width, local.y}),
      toWorld.Apply({local.x, local.y + local.height}), toWorld.Apply({local.x + local.width, local.y + local.height})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {maxX - minX, maxY - minY};
}

platform::Rect LevelStuffImage::GetRect() const {
  const platform::Vector2 size = GetSize();
  // A size of 8 by 4 gives x -2, y -1, width 4, height 2, centred on the origin wherever the
  // picture stands.
  return {-size.x / 4.0f, -size.y / 4.0f, size.x / 2.0f, size.y / 2.0f};
}

}  // namespace game
