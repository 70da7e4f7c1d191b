#pragma once
// Graphic: the base of everything a canvas draws and hit-tests (Image in its simple, sliced and
// filled kinds, Label; gradients).
//
//   class Swatch : public Graphic {
//    public:
//     void Draw(const GraphicDrawContext& c) override {
//       c.renderer.FillQuad(c.toScreen, DrawRect(), c.Tint(Color()));
//     }
//   };
//
// A graphic covers its node's RectTransform rectangle (nothing without one). GuiSystem calls Draw
// in the canvas's hierarchy order with the node's canvas-units-to-screen matrix and the alpha of
// the groups above; it draws nothing with no renderer set. Raycasts test RaycastTarget graphics
// against Contains(), in the node's own units.
#include "platform/base/color.h"
#include "platform/base/matrix.h"
#include "platform/base/rect.h"
#include "platform/base/vector.h"
#include "platform/scene/component.h"

namespace platform::render {
class Renderer;
}

namespace platform::gui {

class RectTransform;

struct GraphicDrawContext {
  render::Renderer& renderer;
  Matrix2D toScreen;    // the node's canvas units to screen pixels (origin bottom-left)
  float alpha = 1.0f;   // groups above, multiplied

  Color Tint(Color color) const { return color.WithAlpha(color.a * alpha); }
  // Screen pixels per canvas unit along the node's x axis.
  float PixelsPerUnit() const;
};

class Graphic : public scene::Component {
 public:
  platform::Color Color() const { return _color; }
  void SetColor(platform::Color color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }

  RectTransform* rectTransform() const;
  // The node's rect about its pivot (canvas units); empty without a RectTransform.
  platform::Rect DrawRect() const;
  virtual bool Contains(Vector2 local) const;

  virtual void Draw(const GraphicDrawContext& context) = 0;

 protected:
  platform::Color _color = platform::Color::White();
  bool _raycastTarget = true;
};

}  // namespace platform::gui
