#pragma once
// Silhouettes: a picture's shape in one colour. Every pixel is white with the picture's own alpha,
// so a tint draws it in exactly the tint's colour whatever colours the picture has (an outline's
// rim around a dark or many-coloured item).
//
//   std::shared_ptr<Texture> rim = MakeSilhouette(renderer, texture, &problem);
//   renderer.DrawTexture(*rim, toScreen, bounds, outlineColour);
//
// MakeSilhouette reads the texture's pixels back (texture_pixels.h), bakes and uploads them and
// lets the copy go; the result has the source's size, scale mode and stored mirroring, so it draws
// over the same rectangle exactly where the source would. Null when the pixels cannot be read or
// the upload fails; `problem`, when given, says why.
#include <memory>
#include <string>

namespace platform::render {

class Renderer;
class Texture;

std::shared_ptr<Texture> MakeSilhouette(Renderer& renderer, const Texture& source, std::string* problem = nullptr);

}  // namespace platform::render
