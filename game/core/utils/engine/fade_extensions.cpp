/*
 * Changes alpha alone by reading the whole colour and writing it back with a new alpha, either at
 * once or through a tween that calls SetAlpha on each update.
 */
#include "game/core/utils/engine/fade_extensions.h"

#include "platform/base/ref.h"
#include "platform/gui/image.h"
#include "platform/scene/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace game {

void FadeExtensions::SetAlpha(platform::gui::Graphic& graphic, float alpha) {
  graphic.SetColor(graphic.Color().WithAlpha(alpha));
}

void FadeExtensions::SetAlpha(platform::scene::SpriteRenderer& renderer, float alpha) {
  renderer.SetColor(renderer.Color().WithAlpha(alpha));
}

std::shared_ptr<platform::tween::Tween> FadeExtensions::DoAlpha(platform::gui::Image& image, float endValue,
                                                                float duration) {
  // The tween can outlive the image, so both callbacks hold a Ref: once the image is gone they
  // read 0 and write nothing.
  const platform::Ref<platform::gui::Image> handle(&image);
  auto tween = platform::tween::To([handle] { return handle ? handle->Color().a : 0.0f; },
                                   [handle](float alpha) {
                                     if (handle) SetAlpha(*handle, alpha);
                                   },
                                   endValue, duration);
  tween->SetTarget(image);
  return tween;
}

}  // namespace game
