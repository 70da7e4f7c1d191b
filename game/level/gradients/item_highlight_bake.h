#pragma once
// BakeItemHighlight: an item highlight's parts flattened into one picture, because the software
// renderer has no stencil to mask with.
//
//   std::vector<HighlightLayer> layers = {{stroke, strokeColor, false}, {gradientComposite, white, true}};
//   SurfacePtr picture = BakeItemHighlight(*mask, layers);      // the mask's size
//
// The result has the mask's size; each layer is stretched over it (nearest pixel) and drawn in list
// order with straight-alpha "over" blending, tinted by its colour. A masked layer keeps only the
// pixels where the mask's alpha is at least SpriteMask::kAlphaCutoff. Null layers are skipped. Null
// only when SDL cannot make a surface.
#include <vector>

#include "platform/base/color.h"
#include "platform/render/surface.h"

struct SDL_Surface;

namespace game {

struct HighlightLayer {
  const SDL_Surface* picture = nullptr;
  platform::Color tint = platform::Color::White();
  bool masked = false;
};

platform::render::SurfacePtr BakeItemHighlight(const SDL_Surface& mask, const std::vector<HighlightLayer>& layers);

}  // namespace game
