/*
 * Each function gives BindTo a getter and setter for one property of a canvas component. The
 * lambdas capture nothing and take the component as a parameter; BindTo adds the weak handle and
 * the target.
 */
#include "platform/tween/gui_tweens.h"

#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/image.h"
#include "platform/gui/rect_transform.h"
#include "platform/tween/target_bound.h"

namespace platform::tween {

std::shared_ptr<Tween> FadeTo(gui::Graphic& graphic, float alpha, float duration) {
  // The setter reads the colour again on every write and replaces only alpha, so a red, green or
  // blue changed mid-fade is kept.
  return detail::BindTo(
      graphic, [](gui::Graphic& g) { return g.Color().a; },
      [](gui::Graphic& g, float a) { g.SetColor(g.Color().WithAlpha(a)); }, alpha, duration);
}

std::shared_ptr<Tween> FadeTo(gui::CanvasGroup& group, float alpha, float duration) {
  return detail::BindTo(
      group, [](gui::CanvasGroup& g) { return g.Alpha(); }, [](gui::CanvasGroup& g, float a) { g.SetAlpha(a); },
      alpha, duration);
}

// Alpha is written too, so a FadeTo running on the same graphic competes with this and the last
// write in a frame stands.
std::shared_ptr<Tween> ColorTo(gui::Graphic& graphic, Color color, float duration) {
  return detail::BindTo(
      graphic, [](gui::Graphic& g) { return g.Color(); }, [](gui::Graphic& g, Color c) { g.SetColor(c); }, color,
      duration);
}

std::shared_ptr<Tween> FillTo(gui::Image& image, float amount, float duration) {
  return detail::BindTo(
      image, [](gui::Image& i) { return i.FillAmount(); }, [](gui::Image& i, float a) { i.SetFillAmount(a); },
      amount, duration);
}

std::shared_ptr<Tween> SizeTo(gui::RectTransform& rect, Vector2 size, float duration) {
  // BindTo deduces its value type from the end argument alone, so the Vector2 fixes what getter
  // and setter exchange.
  return detail::BindTo(
      rect, [](gui::RectTransform& r) { return r.SizeDelta(); },
      [](gui::RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, size, duration);
}

std::shared_ptr<Tween> AnchorMoveTo(gui::RectTransform& rect, Vector2 position, float duration) {
  return detail::BindTo(
      rect, [](gui::RectTransform& r) { return r.AnchoredPosition(); },
      [](gui::RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, position, duration);
}

}  // namespace platform::tween
