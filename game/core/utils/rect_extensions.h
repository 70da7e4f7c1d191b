#pragma once
// RectExtensions::Encapsulate: the smallest axis-aligned rectangle holding two rectangles.
//
//   Rect all = RectExtensions::Encapsulate(room.Bounds(), picture.Bounds());
//
// Each rectangle counts by its two corners, so one with a negative width or height still adds
// both of its corners. The result always has a width and height >= 0.
#include <algorithm>

#include "platform/base/rect.h"

namespace game {

class RectExtensions {
 public:
  static platform::Rect Encapsulate(const platform::Rect& rect, const platform::Rect& other) {
    const float xMin = std::min({rect.XMin(), rect.XMax(), other.XMin(), other.XMax()});
    const float xMax = std::max({rect.XMin(), rect.XMax(), other.XMin(), other.XMax()});
    const float yMin = std::min({rect.YMin(), rect.YMax(), other.YMin(), other.YMax()});
    const float yMax = std::max({rect.YMin(), rect.YMax(), other.YMin(), other.YMax()});
    return platform::Rect::MinMax({xMin, yMin}, {xMax, yMax});
  }
};

}  // namespace game
