#pragma once
// FadeExtensions: the alpha of a UI graphic (an image or a text label) or a sprite on its own.
//
//   FadeExtensions::SetAlpha(icon, 0.5f);                   // red, green and blue stay
//
// Fades over time are the tween layer's FadeTo (platform/tween/gui_tweens.h, renderer_tweens.h).
namespace platform::gui {
class Graphic;
}  // namespace platform::gui

namespace platform::scene {
class SpriteRenderer;
}

namespace game {

class FadeExtensions {
 public:
  static void SetAlpha(platform::gui::Graphic& graphic, float alpha);
  static void SetAlpha(platform::scene::SpriteRenderer& renderer, float alpha);
};

}  // namespace game
