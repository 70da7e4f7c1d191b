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
// Lifetime: a loaded sprite holds one reference in the renderer's TextureCache and gives it back
// when the last shared_ptr goes; a sprite that outlives its renderer gives back nothing. A sprite
// made from a texture directly holds no cache reference.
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

class Sprite {
 public:
  // Throws ArgumentNullException for a null texture and ArgumentException for a density <= 0.
  Sprite(std::shared_ptr<render::Texture> texture, float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f});
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  static std::shared_ptr<Sprite> Load(const content::ContentStore& store, render::Renderer& renderer,
                                      std::string_view key, const SpriteLoadOptions& options = {});

  const std::shared_ptr<render::Texture>& Texture() const { return _texture; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 pivot) { _pivot = pivot; }
  const std::string& CacheKey() const { return _cacheKey; }
  // Width and height in world units.
  Vector2 Size() const;
  // The picture in the node's local space: its pivot at the origin.
  Rect Bounds() const;

 private:
  std::shared_ptr<render::Texture> _texture;
  float _pixelsPerUnit;
  Vector2 _pivot;
  std::string _cacheKey;  // empty when the sprite holds no cache reference
  Ref<render::Renderer> _cacheOwner;
};

}  // namespace platform::scene
