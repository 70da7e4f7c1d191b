#pragma once
// Texture: a shared, owning handle to one SDL texture of one Renderer.
//
//   std::shared_ptr<Texture> t = Texture::FromSurface(renderer, surface);   // the surface stays the caller's
//   renderer.DrawTexture(*t, Rect(0, 0, t->Width(), t->Height()), Color::White());
//
// Lifetime: a texture may outlive its renderer (a cache in a view kept past shut-down); SDL frees
// every texture with its renderer, so a texture whose renderer is gone frees nothing and reads as
// invalid. Not copyable: share it through shared_ptr.
#include <memory>
#include <optional>

#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/render/surface.h"

struct SDL_Texture;
struct SDL_Surface;

namespace platform::render {

class Renderer;

class Texture {
 public:
  // Takes ownership of `native`, which `owner` made.
  Texture(SDL_Texture* native, Renderer& owner);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // A texture with the surface's pixels, in the offscreen target's format (ARGB8888), and alpha
  // blending on; nothing when SDL refuses (logged).
  static std::shared_ptr<Texture> FromSurface(Renderer& renderer, SDL_Surface* surface);
  // The same from a surface given up to it: an RGBA32 one (what SVGs rasterise to) is reordered in
  // place rather than copied, so a large picture is held twice at most while it is uploaded.
  static std::shared_ptr<Texture> FromSurface(Renderer& renderer, SurfacePtr surface);

  int Width() const { return _width; }
  int Height() const { return _height; }
  // The picture's own size in the units its users lay it out in (an SVG's user units); its pixel
  // size unless it was rasterised at another density.
  Vector2 SourceSize() const { return _sourceSize.value_or(Vector2{static_cast<float>(_width), static_cast<float>(_height)}); }
  void SetSourceSize(Vector2 size) { _sourceSize = size; }
  bool IsValid() const { return _native != nullptr && _owner.IsAlive(); }
  // The SDL handle, or null once the renderer is gone.
  SDL_Texture* Native() const { return IsValid() ? _native : nullptr; }
  // Every pixel at full alpha (known for textures made from surfaces): drawn untinted, it may
  // replace what lies below instead of blending, the same picture for less work.
  bool IsOpaque() const { return _opaque; }
  // The pixels are stored mirrored left to right (a picture first drawn mirrored is rasterised so);
  // the renderer's draws undo it, so callers draw it as any other texture.
  bool IsStoredMirroredX() const { return _storedMirroredX; }
  void SetStoredMirroredX(bool mirrored) { _storedMirroredX = mirrored; }
  // The renderer that made it, or null once that renderer is gone.
  const Renderer* Owner() const { return _owner.Get(); }

 private:
  SDL_Texture* _native = nullptr;
  Ref<Renderer> _owner;
  int _width = 0;
  int _height = 0;
  bool _opaque = false;
  bool _storedMirroredX = false;
  std::optional<Vector2> _sourceSize;
};

}  // namespace platform::render
