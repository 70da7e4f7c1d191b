#include "platform/gui/graphic.h"

#include <cmath>

#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"

namespace platform::gui {

// The length of the transformed x axis, so rotation does not change it: a = 0, b = 2 (a quarter
// turn at double size) still gives 2.
float GraphicDrawContext::PixelsPerUnit() const { return std::hypot(toScreen.a, toScreen.b); }

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

platform::Rect Graphic::DrawRect() const {
  const RectTransform* rt = rectTransform();
  return rt ? rt->Rect() : platform::Rect{};
}

bool Graphic::Contains(Vector2 local) const {
  const platform::Rect r = DrawRect();
  // All four edges count as inside, so two graphics that share an edge both contain a point on it.
  return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

}  // namespace platform::gui
