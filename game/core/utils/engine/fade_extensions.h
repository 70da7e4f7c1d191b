#pragma once
// FadeExtensions: the alpha of a UI graphic (an image or a text label) on its own.
//
//   FadeExtensions::SetAlpha(icon, 0.5f);                   // red, green and blue stay
//   auto fade = FadeExtensions::DoAlpha(splash, 0.0f, 0.3f);   // a tween of the image's alpha
//
// DoAlpha moves the alpha from its value at the tween's first update to the end value with the
// default ease (OutQuad), through SetAlpha, and targets the image: it dies with it and the
// by-target functions reach it. Sprite renderers get the same once the scene has them.
#include <memory>

namespace platform::gui {
class Graphic;
class Image;
}  // namespace platform::gui
namespace platform::tween {
class Tween;
}

namespace platform::scene {
class SpriteRenderer;
}

namespace game {

class FadeExtensions {
 public:
  static void SetAlpha(platform::gui::Graphic& graphic, float alpha);
  static void SetAlpha(platform::scene::SpriteRenderer& renderer, float alpha);
  static std::shared_ptr<platform::tween::Tween> DoAlpha(platform::gui::Image& image, float endValue, float duration);
};

}  // namespace game
