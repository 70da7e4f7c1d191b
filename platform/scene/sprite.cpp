#include "platform/scene/sprite.h"

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/content_store.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"

namespace platform::scene {

Sprite::Sprite(std::shared_ptr<render::Texture> texture, float pixelsPerUnit, Vector2 pivot)
    : _texture(std::move(texture)), _pixelsPerUnit(pixelsPerUnit), _pivot(pivot) {
  if (!_texture) throw ArgumentNullException("Sprite: texture");
  if (!(_pixelsPerUnit > 0.0f)) throw ArgumentException("Sprite: pixels per unit must be above zero");
}

Sprite::~Sprite() {
  if (!_cacheKey.empty() && _cacheOwner) _cacheOwner->Textures().Release(_cacheKey);
}

std::shared_ptr<Sprite> Sprite::Load(const content::ContentStore& store, render::Renderer& renderer,
                                     std::string_view key, const SpriteLoadOptions& options) {
  const std::optional<std::filesystem::path> file = store.Resolve(key, {".svg", ".png"});
  if (!file) {
    Log::Error(Format("[Sprite] no sprite '{0}' (.svg or .png) in the content; nothing is drawn for it", key));
    return nullptr;
  }
  render::SpriteImage image = render::LoadSpriteImage(renderer, std::string(key), *file,
                                                      {options.svgPixelsPerUnit, options.pngPixelsPerUnit});
  if (!image.texture) return nullptr;
  auto sprite = std::make_shared<Sprite>(std::move(image.texture), image.pixelsPerUnit, options.pivot);
  sprite->_cacheKey = std::move(image.cacheKey);
  sprite->_cacheOwner = &renderer;
  return sprite;
}

Vector2 Sprite::Size() const {
  return {static_cast<float>(_texture->Width()) / _pixelsPerUnit, static_cast<float>(_texture->Height()) / _pixelsPerUnit};
}

Rect Sprite::Bounds() const {
  const Vector2 size = Size();
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

}  // namespace platform::scene
