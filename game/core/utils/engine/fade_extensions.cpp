/*
 * Changes opacity by reading the current colour, replacing its alpha and writing the whole colour
 * back; the alpha is passed on without clamping here.
 */
#include "game/core/utils/engine/fade_extensions.h"

#include "platform/gui/graphic.h"
#include "platform/scene/sprite_renderer.h"

namespace game {

void FadeExtensions::SetAlpha(platform::gui::Graphic& graphic, float alpha) {
  graphic.SetColor(graphic.Color().WithAlpha(alpha));
}

void FadeExtensions::SetAlpha(platform::scene::SpriteRenderer& renderer, float alpha) {
  renderer.SetColor(renderer.Color().WithAlpha(alpha));
}

}  // namespace game
