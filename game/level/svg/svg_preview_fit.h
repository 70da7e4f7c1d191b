#pragma once
// SVGPreviewFit: keeps a preview copy fitted into its parent's UI rectangle, centred, at kFill of
// the rectangle's smaller side, without rotation. UI rectangles move in world units whenever the
// camera or the layout does, so the fit runs every late update. A parent without a rectangle leaves
// the copy where SVGManager put it.
//
//   auto& fit = copy.gameObject().AddComponent<SVGPreviewFit>();
//   fit.Measure();   // the layers' box, once the layers exist
//   fit.Fit();       // placed now; LateUpdate keeps it there
//
// Main thread only.
#include "platform/base/rect.h"
#include "platform/scene/component.h"

namespace game {

class SVGPreviewFit final : public platform::scene::Component {
 public:
  static constexpr float kFill = 0.9f;  // of the rectangle's smaller side, leaving a margin

  // The box of every sprite layer below this object, in its own space.
  void Measure();
  void Fit();
  const platform::Rect& Bounds() const { return _bounds; }

 protected:
  void LateUpdate() override { Fit(); }

 private:
  platform::Rect _bounds;
};

}  // namespace game
