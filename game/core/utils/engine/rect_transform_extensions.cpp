/*
 * Measures a rectangle from its world corners and moves single edges by solving size and anchored
 * position together. The four edge setters replace one coordinate of an offset and pass the other
 * through unchanged.
 */
#include "game/core/utils/engine/rect_transform_extensions.h"

#include "platform/gui/rect_transform.h"

namespace game {

using platform::Vector2;
using platform::gui::RectTransform;

float RectTransformExtensions::GetImageHeight(const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  // Corners run bottom-left, top-left, top-right, bottom-right. Only the y difference counts, so
  // this is the full height just while the rectangle is not rotated.
  return corners[1].y - corners[0].y;
}

float RectTransformExtensions::GetImageWidth(const RectTransform& rect) {
  const auto corners = rect.WorldCorners();
  return corners[3].x - corners[0].x;
}

Vector2 RectTransformExtensions::GetOffsetMin(const RectTransform& rect) {
  return rect.AnchoredPosition() - Vector2::Scale(rect.SizeDelta(), rect.Pivot());
}

Vector2 RectTransformExtensions::GetOffsetMax(const RectTransform& rect) {
  return rect.AnchoredPosition() + Vector2::Scale(rect.SizeDelta(), Vector2::One() - rect.Pivot());
}

void RectTransformExtensions::SetOffsetMin(RectTransform& rect, Vector2 offset) {
  // Moving the lower-left corner inwards shrinks the size by the same amount. With size 100, pivot
  // 0.5 and position 0, changing offsetMin from -50 to -30 gives size 80 and position 10, so
  // offsetMax stays 50.
  const Vector2 size = rect.SizeDelta() - (offset - GetOffsetMin(rect));
  const Vector2 position = offset + Vector2::Scale(size, rect.Pivot());
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

void RectTransformExtensions::SetOffsetMax(RectTransform& rect, Vector2 offset) {
  // Mirror case, where the size grows with the offset: from 50 to 30 the same rectangle gets size
  // 80 and position -10, and offsetMin stays -50.
  const Vector2 size = rect.SizeDelta() + (offset - GetOffsetMax(rect));
  const Vector2 position = offset - Vector2::Scale(size, Vector2::One() - rect.Pivot());
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
}

void RectTransformExtensions::SetLeft(RectTransform& rect, float value) {
  SetOffsetMin(rect, {value, GetOffsetMin(rect).y});
}

void RectTransformExtensions::SetBottom(RectTransform& rect, float value) {
  SetOffsetMin(rect, {GetOffsetMin(rect).x, value});
}

void RectTransformExtensions::SetRight(RectTransform& rect, float value) {
  SetOffsetMax(rect, {-value, GetOffsetMax(rect).y});
}

void RectTransformExtensions::SetTop(RectTransform& rect, float value) {
  SetOffsetMax(rect, {GetOffsetMax(rect).x, -value});
}

}  // namespace game
