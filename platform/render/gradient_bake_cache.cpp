/*
 * Both lookups go through one search that finds a list entry by the material's hash, or bakes one
 * on a miss. The pixels are made first, and a texture joins the same entry only when a renderer
 * asks for it, so one bake serves both calls.
 */
#include "platform/render/gradient_bake_cache.h"

#include <SDL.h>

#include "platform/base/exceptions.h"
#include "platform/render/gradient_shader.h"

namespace platform::render {

GradientBakeCache::GradientBakeCache(size_t capacity) : _capacity(capacity) {
  // At 0 the trim after a bake would drop the new entry too, and front() would then read an empty
  // list.
  if (capacity < 1) throw ArgumentException("GradientBakeCache needs a capacity of at least 1");
}

GradientBakeCache::Entry* GradientBakeCache::FindOrBake(const GradientMaterial& material) {
  const SDL_Surface* source = material.MainTexture();
  if (!source) return nullptr;
  const uint64_t hash = material.Hash();
  for (auto it = _entries.begin(); it != _entries.end(); ++it) {
    if (it->hash == hash) {
      _entries.splice(_entries.begin(), _entries, it);
      return &_entries.front();
    }
  }
  // Counted before the outcome is known; a failed bake stores nothing, so the next call tries and
  // counts again.
  ++_bakeCount;
  SurfacePtr baked = ComposeGradient(*source, material);
  if (!baked) return nullptr;
  _entries.push_front(Entry{hash, std::move(baked), nullptr});
  while (_entries.size() > _capacity) _entries.pop_back();
  return &_entries.front();
}

const SDL_Surface* GradientBakeCache::Surface(const GradientMaterial& material) {
  Entry* entry = FindOrBake(material);
  return entry ? entry->surface.get() : nullptr;
}

std::shared_ptr<Texture> GradientBakeCache::GetTexture(Renderer& renderer, const GradientMaterial& material) {
  Entry* entry = FindOrBake(material);
  if (!entry) return nullptr;
  // A texture whose renderer is gone is made anew from the kept pixels.
  if (!entry->texture || !entry->texture->IsValid()) {
    entry->texture = Texture::FromSurface(renderer, entry->surface.get());
  }
  return entry->texture;
}

}  // namespace platform::render
