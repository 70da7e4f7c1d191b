#pragma once
// LevelShape: the geometry of a level picture that the level camera works in.
//
//   LevelShape shape({20, 30, 0}, Rect(-10, -15, 20, 30), bottomStrip);   // bottomStrip may be null
//   Rect full = shape.GetRectFull();         // Rect extended downwards by the strip's height
//   float b = shape.GetDynamicBottomHeight(); // 0 while there is no strip (or it was destroyed)
//
// Size, Center and Rect are fixed at construction; Center is always the origin. The bottom strip is
// the dynamic canvas's banner area: a UI node the shape only watches, so a destroyed strip reads as
// height 0. Main thread only.
#include "platform/base/rect.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"

namespace platform::gui {
class RectTransform;
}

namespace game {

class LevelShape {
 public:
  LevelShape(platform::Vector3 size, platform::Rect rect, platform::gui::RectTransform* bottom = nullptr);

  platform::Vector3 Size() const { return _size; }
  platform::Vector3 Center() const { return {0.0f, 0.0f, 0.0f}; }
  platform::Rect Rect() const { return _rect; }

  // The strip's height in world units; 0 without a strip.
  float GetDynamicBottomHeight() const;
  // The smallest rectangle holding Rect and a rectangle of its x range directly below it, as tall as
  // the strip.
  platform::Rect GetRectFull() const;
  void AddDynamicBottom(platform::gui::RectTransform* bottom);

 private:
  platform::Vector3 _size;
  platform::Rect _rect;
  platform::Ref<platform::gui::RectTransform> _bottom;
};

}  // namespace game
