/*
 * Holds a texture with its scale and pivot, and manages the cache references behind it. A sprite
 * either starts with its texture or is deferred and rasterises in EnsureTexture, which must
 * succeed before a deferred sprite's texture or silhouette can be used. Silhouette bakes or shares
 * a white copy on demand. The texture and the silhouette have separate cache keys, where an empty
 * key means there is nothing to give back, and both depend on the same weakly watched renderer.
 */
#include "platform/scene/sprite.h"

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/content_store.h"
#include "platform/render/renderer.h"
#include "platform/render/silhouette.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"

namespace platform::scene {

Sprite::Sprite(std::shared_ptr<render::Texture> texture, float pixelsPerUnit, Vector2 pivot)
    : _texture(std::move(texture)), _pixelsPerUnit(pixelsPerUnit), _pivot(pivot) {
  if (!_texture) throw ArgumentNullException("Sprite: texture");
  // Written as a negated comparison so that NaN is rejected along with zero and negative values;
  // Size divides by this number.
  if (!(_pixelsPerUnit > 0.0f)) throw ArgumentException("Sprite: pixels per unit must be above zero");
}

// The silhouette and the texture are separate cache references, so each is released under its own
// key. If the renderer has gone, _cacheOwner tests false and both releases are skipped.
Sprite::~Sprite() {
  ReleaseSilhouette();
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
  // Set together with the key: the destructor needs both to return the reference taken by the
  // load.
  sprite->_cacheOwner = &renderer;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Deferred(DeferredSpriteSource source, Vector2 pivot) {
  if (!(source.worldSize.x > 0.0f && source.worldSize.y > 0.0f)) {
    throw ArgumentException(Format("Sprite::Deferred: '{0}' needs a size above zero", source.key));
  }
  if (!(source.pixelsPerUnit > 0.0f)) throw ArgumentException("Sprite::Deferred: pixels per unit must be above zero");
  auto sprite = std::make_shared<Sprite>(DeferredTag{}, source.pixelsPerUnit, pivot);
  sprite->_deferred = std::make_unique<DeferredSpriteSource>(std::move(source));
  return sprite;
}

Sprite::Sprite(DeferredTag, float pixelsPerUnit, Vector2 pivot) : _pixelsPerUnit(pixelsPerUnit), _pivot(pivot) {}

bool Sprite::EnsureTexture(render::Renderer& renderer, bool drawnMirroredX) {
  if (!_deferred) return _texture && _texture->IsValid();
  // A live texture object is not enough: once the renderer that made it has gone, the owner test
  // fails and the code below rasterises again through the new renderer.
  if (_texture && _cacheOwner && _texture->IsValid()) return true;
  if (_rasterFailed) return false;
  // A new raster gets its own silhouette when one is asked again.
  ReleaseSilhouette();
  // The old reference goes back under the old key before that key is cleared; clearing first would
  // leave the cache entry held.
  if (!_cacheKey.empty() && _cacheOwner) _cacheOwner->Textures().Release(_cacheKey);
  _texture.reset();
  _cacheKey.clear();
  // The mirroring flag matters just for this raster. Later calls that find a valid texture return
  // early, whatever direction they pass.
  render::SpriteImage image = render::LoadSpriteImage(renderer, _deferred->key, _deferred->file,
                                                      {_deferred->pixelsPerUnit, _deferred->pixelsPerUnit, drawnMirroredX});
  if (!image.texture) {
    // Sticky, so a bad file costs one attempt instead of one per draw. The texture and key are
    // already empty here, so later calls return false at the flag.
    _rasterFailed = true;
    return false;
  }
  _texture = std::move(image.texture);
  _cacheKey = std::move(image.cacheKey);
  _cacheOwner = &renderer;
  return _texture->IsValid();
}

std::shared_ptr<render::Texture> Sprite::Silhouette(render::Renderer& renderer) {
  if (!_texture || !_texture->IsValid()) return nullptr;
  if (_silhouette && _silhouette->IsValid()) return _silhouette;
  if (_silhouetteFailed) return nullptr;
  ReleaseSilhouette();
  // Shared through the cache that holds the texture; a texture of another renderer cannot be read.
  const bool cached = !_cacheKey.empty() && _cacheOwner.Get() == &renderer;
  const std::string key = cached ? _cacheKey + std::string(kSilhouetteKeySuffix) : std::string();
  // Another sprite with the same cache key may have baked this already; finding it avoids reading
  // the pixels back again.
  std::shared_ptr<render::Texture> silhouette = cached ? renderer.Textures().Find(key) : nullptr;
  if (!silhouette || !silhouette->IsValid()) {
    std::string problem;
    silhouette = render::MakeSilhouette(renderer, *_texture, &problem);
    if (!silhouette) {
      _silhouetteFailed = true;
      const std::string name = _cacheKey.empty() ? (_deferred ? _deferred->key : std::string("(a texture)")) : _cacheKey;
      Log::Warning(Format("[Sprite] no silhouette of '{0}': {1}; its outline tints the sprite itself", name, problem));
      return nullptr;
    }
  }
  if (cached) {
    // Runs for a found silhouette as well as a fresh one, and the key is stored beside it so that
    // ReleaseSilhouette gives back what was added here.
    renderer.Textures().Add(key, silhouette);
    _silhouetteKey = key;
  }
  _silhouette = std::move(silhouette);
  return _silhouette;
}

void Sprite::ReleaseSilhouette() {
  if (!_silhouetteKey.empty() && _cacheOwner) _cacheOwner->Textures().Release(_silhouetteKey);
  _silhouetteKey.clear();
  _silhouette.reset();
}

// A deferred sprite answers from its header size without touching the texture, which may be null.
// Otherwise a 200 by 100 pixel texture at 100 pixels per unit is 2 by 1 units.
Vector2 Sprite::Size() const {
  if (_deferred) return _deferred->worldSize;
  return {static_cast<float>(_texture->Width()) / _pixelsPerUnit, static_cast<float>(_texture->Height()) / _pixelsPerUnit};
}

// With size 2 by 1 and pivot (0.5, 0.5) the rectangle starts at (-1, -0.5), which puts the pivot
// on the local origin.
Rect Sprite::Bounds() const {
  const Vector2 size = Size();
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

}  // namespace platform::scene
