#pragma once
// Sprite: a texture with a pivot and a density, the picture a SpriteRenderer draws.
//
//   SpriteLoadOptions options;
//   options.svgPixelsPerUnit = 3.0f * screenHeight / pictureHeight;
//   std::shared_ptr<Sprite> cat = Sprite::Load(store, renderer, "sprites/items/cat", options);
//   if (cat) object.AddComponent<SpriteRenderer>().SetSprite(cat);
//   Rect box = cat->Bounds();                 // world units about the pivot, before the node matrix
//
// A key resolves to "<key>.svg" first, then "<key>.png" (sprite_image.h has the units). A missing or
// bad file is logged and Load returns null. The pivot is a fraction of the size, (0, 0) the bottom
// left, (0.5, 0.5) the centre (the default).
//
// A deferred sprite (Sprite::Deferred, made by SpriteLibrary) knows its world size from the file
// header and has no texture until EnsureTexture is called by the renderer that first draws it; its
// Size and Bounds come from the header and never change, so layout and colliders work headless.
//
// Lifetime: a loaded sprite holds one reference in the renderer's TextureCache and gives it back
// when the last shared_ptr goes; a sprite that outlives its renderer gives back nothing. A sprite
// made from a texture directly holds no cache reference.
//
// Silhouette (render/silhouette.h): the sprite's shape in white, for outlines, baked the first time
// it is asked and kept while the sprite lives. A cached sprite holds it in the same TextureCache
// under "<cache key>#silhouette", so sprites sharing a texture share one bake, and gives it back
// with its texture; a sprite without a cache key keeps its own.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/rect.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/render/sprite_image.h"

namespace platform::content {
class ContentStore;
}
namespace platform::render {
class Renderer;
class Texture;
}  // namespace platform::render

namespace platform::scene {

struct SpriteLoadOptions {
  float svgPixelsPerUnit = render::kDefaultPixelsPerUnit;
  float pngPixelsPerUnit = render::kDefaultPixelsPerUnit;
  Vector2 pivot{0.5f, 0.5f};
};

// Where a deferred sprite rasterises from, and the size its header gave.
struct DeferredSpriteSource {
  std::string key;
  std::filesystem::path file;
  Vector2 worldSize;                                    // width and height in world units
  float pixelsPerUnit = render::kDefaultPixelsPerUnit;  // raster density (PNG: its own ppu)
};

class Sprite {
 public:
  // Throws ArgumentNullException for a null texture and ArgumentException for a density <= 0.
  Sprite(std::shared_ptr<render::Texture> texture, float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f});
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  static std::shared_ptr<Sprite> Load(const content::ContentStore& store, render::Renderer& renderer,
                                      std::string_view key, const SpriteLoadOptions& options = {});
  // Throws ArgumentException for a non-positive size or density.
  static std::shared_ptr<Sprite> Deferred(DeferredSpriteSource source, Vector2 pivot = {0.5f, 0.5f});

  // Rasterises a deferred sprite through `renderer` the first time (again when the renderer that
  // holds its texture has gone); false when there is no texture to draw (a failed raster is logged
  // once and not retried). `drawnMirroredX`: the first draw is mirrored left to right, so the pixels
  // are stored that way round (SDL's software renderer mirrors through two extra copies per draw).
  bool EnsureTexture(render::Renderer& renderer, bool drawnMirroredX = false);
  bool IsDeferred() const { return _deferred != nullptr; }

  // Null for a deferred sprite that has not been drawn yet.
  const std::shared_ptr<render::Texture>& Texture() const { return _texture; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { _pivot = pivot; }
  const std::string& CacheKey() const { return _cacheKey; }
  // The silhouette of the texture EnsureTexture made ready, baked through `renderer` once; null
  // before there is a texture, and when its pixels cannot be read: that is logged once and not
  // retried, and outlines then tint the sprite itself.
  std::shared_ptr<render::Texture> Silhouette(render::Renderer& renderer);
  static constexpr std::string_view kSilhouetteKeySuffix = "#silhouette";
  // Width and height in world units.
  Vector2 Size() const;
  // The picture in the node's local space: its pivot at the origin.
  Rect Bounds() const;

 private:
  struct DeferredTag {};
  void ReleaseSilhouette();

 public:
  // Only Deferred can name the tag; the constructor is public so make_shared can reach it.
  Sprite(DeferredTag, float pixelsPerUnit, Vector2 pivot);

 private:
  std::shared_ptr<render::Texture> _texture;
  float _pixelsPerUnit;
  Vector2 _pivot;
  std::string _cacheKey;  // empty when the sprite holds no cache reference
  Ref<render::Renderer> _cacheOwner;
  std::unique_ptr<DeferredSpriteSource> _deferred;  // null for a sprite made from a texture
  bool _rasterFailed = false;
  std::shared_ptr<render::Texture> _silhouette;
  std::string _silhouetteKey;  // empty when the silhouette holds no cache reference
  bool _silhouetteFailed = false;
};

}  // namespace platform::scene
