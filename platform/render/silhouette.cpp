#include "platform/render/silhouette.h"

#include <SDL.h>

#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/texture_pixels.h"

namespace platform::render {

namespace {

// Makes every pixel of an RGBA32 surface white, its alpha as it was.
void WhitenInPlace(SDL_Surface& rgba) {
  for (int y = 0; y < rgba.h; ++y) {
    auto* p = static_cast<Uint8*>(rgba.pixels) + y * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x, p += 4) p[0] = p[1] = p[2] = 0xFF;
  }
}

}  // namespace

std::shared_ptr<Texture> MakeSilhouette(Renderer& renderer, const Texture& source, std::string* problem) {
  SurfacePtr pixels = ReadTexturePixels(renderer, source, problem);
  if (!pixels) return nullptr;
  // The read-back copy is whitened where it lies and handed to the upload, never copied again.
  WhitenInPlace(*pixels);
  std::shared_ptr<Texture> silhouette = Texture::FromSurface(renderer, std::move(pixels));
  if (!silhouette) {
    if (problem) *problem = "the silhouette could not be uploaded";
    return nullptr;
  }
  SDL_ScaleMode scale = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(source.Native(), &scale) == 0) SDL_SetTextureScaleMode(silhouette->Native(), scale);
  silhouette->SetStoredMirroredX(source.IsStoredMirroredX());
  silhouette->SetSourceSize(source.SourceSize());
  return silhouette;
}

}  // namespace platform::render
