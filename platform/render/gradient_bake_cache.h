#pragma once
// GradientBakeCache: the pictures the gradient compositor baked, keyed by the material's hash, so a
// gradient component may rewrite its material every frame and the bake reruns only when a property
// really changed.
//
//   GradientBakeCache bakes;
//   const SDL_Surface* picture = bakes.Surface(material);              // baked once per property set
//   std::shared_ptr<Texture> t = bakes.GetTexture(renderer, material);  // uploaded once per bake
//   bakes.BakeCount();                                                  // how often the compositor ran
//
// A material without a main texture bakes nothing (null): the plain sprite is drawn then. The cache
// keeps the `capacity` most recently used bakes and drops the oldest, so an animated property does not
// grow it without end; a surface pointer it returned stays valid until that entry is dropped or the
// cache is cleared, so read it at once rather than keeping it. Textures are shared: a caller holding one
// keeps it past eviction. One cache serves one renderer; a texture whose renderer
// is gone is uploaded again from the kept pixels. Main thread only.
#include <cstdint>
#include <list>
#include <memory>

#include "platform/render/gradient_material.h"
#include "platform/render/surface.h"
#include "platform/render/texture.h"

struct SDL_Surface;

namespace platform::render {

class Renderer;

class GradientBakeCache {
 public:
  // Throws ArgumentException for a capacity below 1.
  explicit GradientBakeCache(size_t capacity = 16);
  GradientBakeCache(const GradientBakeCache&) = delete;
  GradientBakeCache& operator=(const GradientBakeCache&) = delete;

  const SDL_Surface* Surface(const GradientMaterial& material);
  std::shared_ptr<Texture> GetTexture(Renderer& renderer, const GradientMaterial& material);

  int BakeCount() const { return _bakeCount; }
  size_t Count() const { return _entries.size(); }
  size_t Capacity() const { return _capacity; }
  void Clear() { _entries.clear(); }

 private:
  struct Entry {
    uint64_t hash = 0;
    SurfacePtr surface;
    std::shared_ptr<Texture> texture;
  };
  // Null for a material without a main texture or a failed bake; the found entry moves to the front.
  Entry* FindOrBake(const GradientMaterial& material);

  size_t _capacity;
  int _bakeCount = 0;
  std::list<Entry> _entries;  // most recently used first
};

}  // namespace platform::render
