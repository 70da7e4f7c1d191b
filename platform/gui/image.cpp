#include "platform/gui/image.h"

#include <algorithm>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/content_store.h"
#include "platform/gui/canvas_scaler.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_image.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"
#include "platform/scene/game_object.h"
#include "platform/scene/sprite_library.h"

namespace platform::gui {

void Image::SetSprite(std::string key) {
  // A different key allows one new load attempt and one new warning; setting the same key again
  // does not retry a failed load.
  if (key != _sprite) _reportedMissing = false;
  _sprite = std::move(key);
}

void Image::SetBorder(const ImageBorder& border) {
  _border = {std::max(border.left, 0.0f), std::max(border.bottom, 0.0f), std::max(border.right, 0.0f),
             std::max(border.top, 0.0f)};
}

void Image::SetFillOrigin(int origin) {
  // The range follows the current fill method, so the method must be set first: origin 3 passes
  // for Radial360 and throws for the others.
  const int last = _fillMethod == FillMethod::Radial360 ? 3 : 1;
  if (origin < 0 || origin > last) {
    throw ArgumentException(Format("Image::SetFillOrigin: origin {0} is outside 0..{1} for this fill method", origin,
                                   last));
  }
  _fillOrigin = origin;
}

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  // Zero or less would blow the borders up without bound.
  _pixelsPerUnitMultiplier = std::max(multiplier, kMinPixelsPerUnitMultiplier);
}

ImageMesh Image::BuildMesh(Vector2 spriteSize) const {
  platform::Rect rect = DrawRect();
  if (rect.width <= 0.0f || rect.height <= 0.0f) return {};
  switch (_type) {
    case ImageType::Sliced: {
      std::vector<ImageQuad> quads = SlicedQuads(rect, spriteSize, _border, 1.0f / _pixelsPerUnitMultiplier);
      if (_fillAmount < 1.0f) ClipQuads(quads, rect, _fillMethod, _fillOrigin, _fillAmount);
      return MeshFromQuads(quads);
    }
    case ImageType::Filled:
      if (_preserveAspect) rect = PreserveAspectRect(rect, spriteSize);
      return FilledMesh(rect, _fillMethod, _fillOrigin, _fillAmount, _fillClockwise);
    case ImageType::Simple:
      break;
  }
  if (_preserveAspect) rect = PreserveAspectRect(rect, spriteSize);
  return MeshFromQuads({{rect, {0, 0, 1, 1}}});
}

namespace {

// UI sprites load on first use from the current content and stay in the renderer's cache, shared by
// every image that shows them. An SVG is one canvas unit per user unit, rasterised at the pixels a
// canvas unit covers on this screen (the larger of the reference's two ratios), so a phone-sized
// screen holds a quarter of the pixels of the reference; it keeps its user size as its sprite size.
std::shared_ptr<render::Texture> LoadUiSprite(render::Renderer& renderer, const std::string& key) {
  const auto* library = scene::SpriteLibrary::Current();
  if (!library || !library->Store()) return nullptr;
  const auto file = library->Store()->Resolve(key, {".svg", ".png"});
  if (!file) return nullptr;
  if (file->extension() != ".svg") return renderer.Textures().Load(key, *file);
  const std::optional<Vector2> userSize = render::ReadSvgSize(*file);
  if (!userSize) return renderer.Textures().Load(key, *file);
  const Vector2 reference = CanvasScaler::kDefaultReference;
  const float pixelsPerUnit = std::max(renderer.Width() / reference.x, renderer.Height() / reference.y);
  const render::PixelSize raster = render::SvgRasterSize(*userSize, pixelsPerUnit * render::kSvgUserUnitsPerWorldUnit);
  std::shared_ptr<render::Texture> texture = renderer.Textures().Load(key, *file, raster);
  if (texture) texture->SetSourceSize(*userSize);
  return texture;
}

}  // namespace

void Image::Draw(const GraphicDrawContext& context) {
  const platform::Color tint = context.Tint(_color);
  if (tint.a <= 0.0f) return;
  const platform::Rect rect = DrawRect();
  if (rect.width == 0.0f || rect.height == 0.0f) return;
  std::shared_ptr<render::Texture> texture;
  if (!_sprite.empty()) {
    texture = context.renderer.Textures().Find(_sprite);
    if (!texture && !_reportedMissing) texture = LoadUiSprite(context.renderer, _sprite);
    if (!texture && !_reportedMissing) {
      _reportedMissing = true;
      Log::Warning(Format("[Image] sprite '{0}' on '{1}' is not loaded; drawing its colour instead", _sprite,
                          gameObject().Name()));
    }
  }
  Vector2 spriteSize = _spriteSize;
  if (texture && (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f)) {
    spriteSize = texture->SourceSize();
  }
  if (!texture) spriteSize = {};
  const ImageMesh mesh = BuildMesh(spriteSize);
  if (mesh.indices.empty()) return;
  if (_type == ImageType::Simple && mesh.vertices.size() == 4) {
    // One quad goes the renderer's rectangle path, exact and sharp on axis-aligned canvases.
    const platform::Rect local = platform::Rect::MinMax(mesh.vertices[0].position, mesh.vertices[2].position);
    if (texture) {
      context.renderer.DrawTexture(*texture, context.toScreen, local, tint);
    } else {
      context.renderer.FillQuad(context.toScreen, local, tint);
    }
    return;
  }
  std::vector<render::Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const MeshVertex& v : mesh.vertices) {
    // Sprite space has y up; texture coordinates start at the top row.
    vertices.push_back({context.toScreen.Apply(v.position), tint, {v.uv.x, 1.0f - v.uv.y}});
  }
  context.renderer.DrawGeometry(texture.get(), vertices, mesh.indices);
}

}  // namespace platform::gui
