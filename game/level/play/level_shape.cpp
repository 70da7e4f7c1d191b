/*
 * Computes the level picture's bounds, including the optional strip below it, whose height is read
 * anew on each call.
 */
#include "game/level/play/level_shape.h"

#include "game/core/utils/engine/rect_transform_extensions.h"
#include "game/core/utils/rect_extensions.h"
#include "platform/gui/rect_transform.h"

namespace game {

// The z of the given size is dropped, so Size always reports depth 0.
LevelShape::LevelShape(platform::Vector3 size, platform::Rect rect, platform::gui::RectTransform* bottom)
    : _size(size.x, size.y, 0.0f), _rect(rect), _bottom(bottom) {}

float LevelShape::GetDynamicBottomHeight() const {
  const platform::gui::RectTransform* bottom = _bottom.Get();
  return bottom ? RectTransformExtensions::GetImageHeight(*bottom) : 0.0f;
}

platform::Rect LevelShape::GetRectFull() const {
  const float height = GetDynamicBottomHeight();
  // For a rect at (-10, -15) sized 20 by 30 and a strip 3 high, this starts at y -18, and the
  // union is 33 high.
  const platform::Rect below(_rect.x, _rect.y - height, _rect.width, height);
  return RectExtensions::Encapsulate(_rect, below);
}

void LevelShape::AddDynamicBottom(platform::gui::RectTransform* bottom) { _bottom = bottom; }

}  // namespace game
