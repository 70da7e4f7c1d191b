#include "platform/gui/content_size_fitter.h"

#include "platform/gui/layout_group.h"
#include "platform/gui/rect_transform.h"
#include "platform/scene/game_object.h"

namespace platform::gui {

void ContentSizeFitter::Fit() {
  auto* rt = gameObject().GetComponent<RectTransform>();
  if (!rt || (_horizontal == FitMode::Unconstrained && _vertical == FitMode::Unconstrained)) return;
  const Vector2 preferred = LayoutPreferredSize(gameObject());
  // The rect's size is the anchor box plus sizeDelta, so the box is taken out again.
  const Vector2 anchorBox = rt->Size() - rt->SizeDelta();
  Vector2 delta = rt->SizeDelta();
  if (_horizontal != FitMode::Unconstrained) delta.x = preferred.x - anchorBox.x;
  if (_vertical != FitMode::Unconstrained) delta.y = preferred.y - anchorBox.y;
  if (delta != rt->SizeDelta()) rt->SetSizeDelta(delta);
}

}  // namespace platform::gui
