#pragma once
// Fades, sizes and moves of canvas UI, each a value tween targeting the component it animates, so
// it dies with it and the by-target functions (KillTweensOf, CompleteTweensOf, RewindTweensOf)
// reach it.
//
//   using namespace platform::tween;
//   FadeTo(hud, 0.0f, 0.16f);                      // a canvas group's alpha
//   FadeTo(caption, 1.0f, 0.33f);                  // an image's or a label's colour alpha
//   ColorTo(caption, Color::White(), 0.16f);       // an image's or a label's whole colour
//   FillTo(bar, 0.5f, 0.16f);                      // a filled image's fill amount
//   SizeTo(tab, {300, 200}, 0.2f);                 // size delta
//   AnchorMoveTo(icon, {0, 40}, 0.2f);             // anchored position
//
// Each starts from the value it finds at its first update (after its delay) with the default ease
// (OutQuad); a graphic's fade keeps its red, green and blue. Life and stop rules: tween.h.
#include <memory>

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/tween/tween.h"

namespace platform::gui {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace platform::gui

namespace platform::tween {

std::shared_ptr<Tween> FadeTo(gui::Graphic& graphic, float alpha, float duration);
std::shared_ptr<Tween> FadeTo(gui::CanvasGroup& group, float alpha, float duration);
std::shared_ptr<Tween> ColorTo(gui::Graphic& graphic, Color color, float duration);
std::shared_ptr<Tween> FillTo(gui::Image& image, float amount, float duration);
std::shared_ptr<Tween> SizeTo(gui::RectTransform& rect, Vector2 size, float duration);
std::shared_ptr<Tween> AnchorMoveTo(gui::RectTransform& rect, Vector2 position, float duration);

}  // namespace platform::tween
