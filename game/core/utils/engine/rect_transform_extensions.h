#pragma once
// RectTransformExtensions: world sizes of a layout rectangle and its edge offsets.
//
//   float h = RectTransformExtensions::GetImageHeight(picture);   // world units, after any scaling
//   RectTransformExtensions::SetLeft(hole, 40);                   // the left edge 40 units in from the anchors
//   RectTransformExtensions::SetTop(hole, 40);                    // the top edge 40 units down from the anchors
//
// Offsets are the engine's: offsetMin is the lower-left corner's distance from the lower-left
// anchor, offsetMax the upper-right corner's from the upper-right anchor, in the parent's canvas
// units. Setting one keeps the other: size and anchored position change together.
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// SetLeft and SetBottom write offsetMin.x and .y; SetRight and SetTop write minus the value into
// offsetMax.x and .y, so a positive value always moves the edge inwards.
#include "platform/base/vector.h"

namespace platform::gui {
class RectTransform;
}

namespace game {

class RectTransformExtensions {
 public:
  // The top-left world corner's y minus the bottom-left one's.
  static float GetImageHeight(const platform::gui::RectTransform& rect);
  // The bottom-right world corner's x minus the bottom-left one's.
  static float GetImageWidth(const platform::gui::RectTransform& rect);

  static platform::Vector2 GetOffsetMin(const platform::gui::RectTransform& rect);
  static platform::Vector2 GetOffsetMax(const platform::gui::RectTransform& rect);
  static void SetOffsetMin(platform::gui::RectTransform& rect, platform::Vector2 offset);
  static void SetOffsetMax(platform::gui::RectTransform& rect, platform::Vector2 offset);

  static void SetLeft(platform::gui::RectTransform& rect, float value);
  static void SetBottom(platform::gui::RectTransform& rect, float value);
  static void SetRight(platform::gui::RectTransform& rect, float value);
  static void SetTop(platform::gui::RectTransform& rect, float value);
};

}  // namespace game
