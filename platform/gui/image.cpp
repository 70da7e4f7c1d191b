#include "platform/gui/image.h"

#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/game_object.h"

namespace platform::gui {

void Image::SetSprite(std::string key) {
  if (key != _sprite) _reportedMissing = false;
  _sprite = std::move(key);
}

void Image::Draw(const GraphicDrawContext& context) {
  const platform::Color tint = context.Tint(_color);
  if (tint.a <= 0.0f) return;
  const platform::Rect rect = DrawRect();
  if (rect.width == 0.0f || rect.height == 0.0f) return;
  if (!_sprite.empty()) {
    if (auto texture = context.renderer.Textures().Find(_sprite)) {
      context.renderer.DrawTexture(*texture, context.toScreen, rect, tint);
      return;
    }
    if (!_reportedMissing) {
      _reportedMissing = true;
      Log::Warning(Format("[Image] sprite '{0}' on '{1}' is not loaded; drawing its colour instead", _sprite,
                          gameObject().Name()));
    }
  }
  context.renderer.FillQuad(context.toScreen, rect, tint);
}

}  // namespace platform::gui
