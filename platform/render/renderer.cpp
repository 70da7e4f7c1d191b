#include "platform/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/render/font_library.h"
#include "platform/render/graphics_accelerator.h"
#include "platform/render/sdl_context.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"

namespace platform::render {

namespace {

SDL_Color ToSdl(Color c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }

// A matrix without shear or rotation maps rectangles to rectangles, which SDL draws directly.
bool IsAxisAligned(const Matrix2D& m) { return std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f; }

// Two opposite corners are enough only because the matrix has no rotation or shear. A negative
// scale swaps them, so they are sorted again: with a = -1 and no offset, x from 10 to 30 becomes
// -30 to -10. The mirroring itself is lost here.
Rect MapAxisAligned(const Matrix2D& m, const Rect& local) {
  const Vector2 p0 = m.Apply(local.Min());
  const Vector2 p1 = m.Apply(local.Max());
  return Rect::MinMax({std::fmin(p0.x, p1.x), std::fmin(p0.y, p1.y)}, {std::fmax(p0.x, p1.x), std::fmax(p0.y, p1.y)});
}

}  // namespace

TrackedPtr<Renderer> Renderer::CreateWindowed(const std::string& title, int width, int height) {
  auto sdl = SdlContext::Acquire(SdlContext::Video::Needed);
  if (!sdl->HasVideo()) return nullptr;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE);
  if (!window) {
    Log::Error(Format("[Renderer] cannot open a {0}x{1} window: {2}", width, height, SDL_GetError()));
    return nullptr;
  }
  const bool accelerated = HasGraphicsAccelerator();
  // A software window must not have SDL put its frame through a GL texture: that loads the GL driver.
  if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* native = accelerated ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!native) native = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!native) {
    Log::Error(Format("[Renderer] cannot make a renderer for the window: {0}", SDL_GetError()));
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(native, &info);
  Log::Info(Format("[Renderer] the window draws with SDL's '{0}' renderer ({1})", info.name ? info.name : "?",
                   (info.flags & SDL_RENDERER_ACCELERATED) ? "accelerated" : "software"));
  return TrackedPtr<Renderer>(new Renderer(std::move(sdl), window, native, nullptr));
}

TrackedPtr<Renderer> Renderer::CreateOffscreen(int width, int height) {
  if (width <= 0 || height <= 0) {
    throw ArgumentException(Format("Renderer::CreateOffscreen: the size {0}x{1} is not positive", width, height));
  }
  auto sdl = SdlContext::Acquire();
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    Log::Error(Format("[Renderer] cannot make a {0}x{1} offscreen surface: {2}", width, height, SDL_GetError()));
    return nullptr;
  }
  SDL_Renderer* native = SDL_CreateSoftwareRenderer(surface.get());
  if (!native) {
    Log::Error(Format("[Renderer] cannot make the offscreen software renderer: {0}", SDL_GetError()));
    return nullptr;
  }
  return TrackedPtr<Renderer>(new Renderer(std::move(sdl), nullptr, native, std::move(surface)));
}

Renderer::Renderer(std::shared_ptr<SdlContext> sdl, SDL_Window* window, SDL_Renderer* native, SurfacePtr surface)
    : _sdl(std::move(sdl)), _window(window), _native(native), _surface(std::move(surface)) {
  SDL_SetRenderDrawBlendMode(_native, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  _software = SDL_GetRendererInfo(_native, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  _textures = std::make_unique<TextureCache>(*this);
  _text = std::make_unique<TextCache>(*this, std::make_shared<FontLibrary>());
}

Renderer::~Renderer() {
  // Every texture already reads the renderer gone (its owner marked it), so none frees itself: SDL
  // frees them all with the renderer.
  _text.reset();
  _textures.reset();
  _scratch.reset();
  SDL_DestroyRenderer(_native);
  if (_window) SDL_DestroyWindow(_window);
  _surface.reset();
}

FontLibrary& Renderer::Fonts() { return _text->Fonts(); }

// A window can be resized, so its size is asked from SDL on each call and not stored. If SDL
// cannot tell, the result stays 0.
int Renderer::Width() const {
  if (_surface) return _surface->w;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_native, &w, &h);
  return w;
}

int Renderer::Height() const {
  if (_surface) return _surface->h;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(_native, &w, &h);
  return h;
}

void Renderer::BeginFrame(Color clear) {
  // A clip left from the last frame would also limit the clear.
  SetClipRect(std::nullopt);
  SDL_SetRenderDrawBlendMode(_native, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(_native, clear.R8(), clear.G8(), clear.B8(), clear.A8());
  SDL_RenderClear(_native);
  // The fills set only a colour and rely on this mode being on again.
  SDL_SetRenderDrawBlendMode(_native, SDL_BLENDMODE_BLEND);
}

void Renderer::FillRect(const Rect& screen, Color color) {
  if (IsClippedAway()) return;
  if (color.a <= 0.0f || screen.width <= 0.0f || screen.height <= 0.0f) return;
  SDL_SetRenderDrawColor(_native, color.R8(), color.G8(), color.B8(), color.A8());
  // SDL wants the top edge, which is the largest y here. On a 960 high target, a rectangle with y
  // 10 and height 50 has its top at 60 and starts at SDL row 900.
  const SDL_FRect dst{screen.x, SdlY(screen.YMax()), screen.width, screen.height};
  SDL_RenderFillRectF(_native, &dst);
}

void Renderer::FillQuad(const Matrix2D& toScreen, const Rect& local, Color color) {
  if (IsAxisAligned(toScreen)) {
    FillRect(MapAxisAligned(toScreen, local), color);
    return;
  }
  // Corners run clockwise from the top left, and the two triangles share the diagonal from 0 to 2.
  // No clip test is needed here, as both FillRect and DrawGeometry make their own.
  const Vertex quad[4] = {{toScreen.Apply({local.XMin(), local.YMax()}), color, {}},
                          {toScreen.Apply({local.XMax(), local.YMax()}), color, {}},
                          {toScreen.Apply({local.XMax(), local.YMin()}), color, {}},
                          {toScreen.Apply({local.XMin(), local.YMin()}), color, {}}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  DrawGeometry(nullptr, quad, kIndices);
}

void Renderer::DrawTexture(const Texture& texture, const Rect& screen, Color tint) {
  if (IsClippedAway()) return;
  SDL_Texture* native = texture.Native();
  if (!native || tint.a <= 0.0f) return;
  SDL_SetTextureColorMod(native, tint.R8(), tint.G8(), tint.B8());
  SDL_SetTextureAlphaMod(native, tint.A8());
  Copy(texture, SDL_FRect{screen.x, SdlY(screen.YMax()), screen.width, screen.height}, false, false);
}

void Renderer::DrawTexture(const Texture& texture, const Matrix2D& toScreen, const Rect& local, Color tint) {
  if (IsClippedAway()) return;
  SDL_Texture* native = texture.Native();
  if (!native || tint.a <= 0.0f) return;
  if (IsAxisAligned(toScreen)) {
    const Rect screen = MapAxisAligned(toScreen, local);
    SDL_SetTextureColorMod(native, tint.R8(), tint.G8(), tint.B8());
    SDL_SetTextureAlphaMod(native, tint.A8());
    Copy(texture, SDL_FRect{screen.x, SdlY(screen.YMax()), screen.width, screen.height}, toScreen.a < 0.0f,
         toScreen.d < 0.0f);
    return;
  }
  const Vertex quad[4] = {{toScreen.Apply({local.XMin(), local.YMax()}), tint, {0, 0}},
                          {toScreen.Apply({local.XMax(), local.YMax()}), tint, {1, 0}},
                          {toScreen.Apply({local.XMax(), local.YMin()}), tint, {1, 1}},
                          {toScreen.Apply({local.XMin(), local.YMin()}), tint, {0, 1}}};
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  DrawGeometry(&texture, quad, kIndices);
}

void Renderer::FillRamp(const Matrix2D& toScreen, const Rect& local, std::span<const RampStop> stops, RampAxis axis) {
  if (IsClippedAway() || stops.empty() || local.width <= 0.0f || local.height <= 0.0f) return;
  const bool vertical = axis == RampAxis::Vertical;
  const auto timeAt = [&](Vector2 p) {
    return vertical ? (local.YMax() - p.y) / local.height : (p.x - local.XMin()) / local.width;
  };
  if (!IsAxisAligned(toScreen)) {
    // Two triangles per span between stops, coloured at their ends: exact for linear spans.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const auto at = [&](float t, float s) -> Vector2 {
      if (vertical) return {local.x + s * local.width, local.YMax() - t * local.height};
      return {local.x + t * local.width, local.y + s * local.height};
    };
    for (size_t i = 0; i + 1 < stops.size(); ++i) {
      const int base = static_cast<int>(vertices.size());
      const RampStop& from = stops[i];
      const RampStop& to = stops[i + 1];
      vertices.push_back({toScreen.Apply(at(from.time, 0.0f)), from.color, {}});
      vertices.push_back({toScreen.Apply(at(from.time, 1.0f)), from.color, {}});
      vertices.push_back({toScreen.Apply(at(to.time, 1.0f)), to.color, {}});
      vertices.push_back({toScreen.Apply(at(to.time, 0.0f)), to.color, {}});
      for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
    DrawGeometry(nullptr, vertices, indices);
    return;
  }
  // Pixels whose centres lie inside, as triangles fill them; rows in SDL's y-down order.
  const Rect screen = MapAxisAligned(toScreen, local);
  const int width = Width(), height = Height();
  const int x0 = std::max(0, static_cast<int>(std::ceil(screen.XMin() - 0.5f)));
  const int x1 = std::min(width, static_cast<int>(std::ceil(screen.XMax() - 0.5f)));
  const int y0 = std::max(0, static_cast<int>(std::ceil(SdlY(screen.YMax()) - 0.5f)));
  const int y1 = std::min(height, static_cast<int>(std::ceil(SdlY(screen.YMin()) - 0.5f)));
  if (x1 <= x0 || y1 <= y0) return;
  const Matrix2D toLocal = toScreen.Inverse();
  // One fill per run of lines that share their 8-bit colour.
  const int lines = vertical ? y1 - y0 : x1 - x0;
  int runStart = 0;
  SDL_Color runColor{};
  const auto fill = [&](int from, int to, SDL_Color c) {
    if (c.a == 0) return;
    SDL_SetRenderDrawBlendMode(_native, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_native, c.r, c.g, c.b, c.a);
    const SDL_Rect rect = vertical ? SDL_Rect{x0, y0 + from, x1 - x0, to - from} : SDL_Rect{x0 + from, y0, to - from, y1 - y0};
    SDL_RenderFillRect(_native, &rect);
  };
  for (int i = 0; i < lines; ++i) {
    const float centre = static_cast<float>((vertical ? y0 : x0) + i) + 0.5f;
    const Vector2 p = vertical ? toLocal.Apply({screen.Center().x, SdlY(centre)}) : toLocal.Apply({centre, screen.Center().y});
    const SDL_Color c = ToSdl(RampColorAt(stops, std::clamp(timeAt(p), 0.0f, 1.0f)));
    if (i > 0 && (c.r != runColor.r || c.g != runColor.g || c.b != runColor.b || c.a != runColor.a)) {
      fill(runStart, i, runColor);
      runStart = i;
    }
    runColor = c;
  }
  fill(runStart, lines, runColor);
  SDL_SetRenderDrawBlendMode(_native, SDL_BLENDMODE_BLEND);
}

namespace {

// One axis of a texture drawn over [d0, d1) of a target [0, limit): the whole texels [t0, t1) that
// cover the visible part and where they land. A texel smaller than a pixel is squeezed into the
// target (less than a pixel off); a larger one keeps its exact place, reaching past the target by
// less than a texel.
struct CutAxis {
  int t0, t1;
  float o0, o1;
};

CutAxis Cut(float d0, float d1, float limit, int texels) {
  const float texelsPerPixel = static_cast<float>(texels) / (d1 - d0);
  const int t0 = std::clamp(static_cast<int>(std::floor((std::max(d0, 0.0f) - d0) * texelsPerPixel)), 0, texels - 1);
  const int t1 = std::clamp(static_cast<int>(std::ceil((std::min(d1, limit) - d0) * texelsPerPixel)), t0 + 1, texels);
  float o0 = d0 + static_cast<float>(t0) / texelsPerPixel;
  float o1 = d0 + static_cast<float>(t1) / texelsPerPixel;
  if (texelsPerPixel >= 1.0f) {
    o0 = std::max(o0, 0.0f);
    o1 = std::min(o1, limit);
  }
  return {t0, t1, o0, o1};
}

}  // namespace

void Renderer::Copy(const Texture& texture, SDL_FRect dst, bool mirrorX, bool mirrorY) {
  // Pixels stored mirrored are mirrored back by the draw, so a picture drawn as it was stored is a
  // plain copy.
  if (texture.IsStoredMirroredX()) mirrorX = !mirrorX;
  // SDL's software renderer scales a texture that reaches past the target through a temporary
  // surface of the whole drawn size, and mirrors through two more: a zoomed-in picture would cost
  // several screens of memory and passes each frame. So only the texels over the target are drawn.
  const int texW = texture.Width();
  const int texH = texture.Height();
  const float width = static_cast<float>(Width());
  const float height = static_cast<float>(Height());
  const float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
  if (dst.w <= 0.0f || dst.h <= 0.0f || x1 <= 0.0f || y1 <= 0.0f || x0 >= width || y0 >= height || texW <= 0 || texH <= 0) {
    return;
  }
  SDL_Rect src{0, 0, texW, texH};
  if (x0 < 0.0f || y0 < 0.0f || x1 > width || y1 > height) {
    const CutAxis columns = Cut(x0, x1, width, texW);
    const CutAxis rows = Cut(y0, y1, height, texH);
    // Columns and rows count on screen; a mirrored picture reads them from the texture's other side.
    src = SDL_Rect{mirrorX ? texW - columns.t1 : columns.t0, mirrorY ? texH - rows.t1 : rows.t0, columns.t1 - columns.t0,
                   rows.t1 - rows.t0};
    dst = SDL_FRect{columns.o0, rows.o0, columns.o1 - columns.o0, rows.o1 - rows.o0};
  }
  // An opaque picture at full alpha replaces what lies below: the same pixels, and SDL scales it
  // without blending.
  Uint8 alpha = 255;
  SDL_GetTextureAlphaMod(texture.Native(), &alpha);
  const bool replace = texture.IsOpaque() && alpha == 255;
  if (replace) SDL_SetTextureBlendMode(texture.Native(), SDL_BLENDMODE_NONE);
  if (!mirrorX && !mirrorY) {
    if (replace || !StretchThenBlend(texture, src, dst)) SDL_RenderCopyF(_native, texture.Native(), &src, &dst);
  } else {
    const int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(_native, texture.Native(), &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
  if (replace) SDL_SetTextureBlendMode(texture.Native(), SDL_BLENDMODE_BLEND);
}
bool Renderer::StretchThenBlend(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst) {
  // SDL's software renderer scales and blends in one slow per-pixel loop, but blends an unscaled
  // copy with its fast one: a large scaled picture is stretched into a scratch texture first.
  if (!_software) return false;
  // As SDL's software renderer places a float rectangle.
  const SDL_Rect place{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
  if (place.w == src.w && place.h == src.h) return false;
  if (place.w * place.h < kMinStretchPixels || place.w <= 0 || place.h <= 0) return false;
  if (!_scratch || _scratchWidth < place.w || _scratchHeight < place.h) {
    const int w = std::max({place.w, _scratchWidth, Width()});
    const int h = std::max({place.h, _scratchHeight, Height()});
    SDL_Texture* scratch = SDL_CreateTexture(_native, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!scratch) return false;
    _scratch = std::make_shared<Texture>(scratch, *this);
    _scratchWidth = w;
    _scratchHeight = h;
  }
  SDL_Texture* source = texture.Native();
  SDL_Texture* scratch = _scratch->Native();
  SDL_Texture* target = SDL_GetRenderTarget(_native);
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  if (SDL_SetRenderTarget(_native, scratch) != 0) return false;
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  const SDL_Rect at{0, 0, place.w, place.h};
  SDL_RenderCopy(_native, source, &src, &at);
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(source, r, g, b);
  SDL_SetTextureAlphaMod(source, a);
  SDL_SetRenderTarget(_native, target);
  SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(scratch, r, g, b);
  SDL_SetTextureAlphaMod(scratch, a);
  SDL_RenderCopy(_native, scratch, &at, &place);
  return true;
}

void Renderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  if (vertices.empty() || IsClippedAway()) return;
  SDL_Texture* native = nullptr;
  if (texture) {
    native = texture->Native();
    if (!native) return;
    // The vertex colours carry the tint; a colour mod left from a rectangle draw must not apply twice.
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
  }
  std::vector<SDL_Vertex> sdlVertices;
  sdlVertices.reserve(vertices.size());
  const bool storedMirrored = texture && texture->IsStoredMirroredX();
  for (const Vertex& v : vertices) {
    const float u = storedMirrored ? 1.0f - v.uv.x : v.uv.x;
    sdlVertices.push_back(SDL_Vertex{SDL_FPoint{v.position.x, SdlY(v.position.y)}, ToSdl(v.color), SDL_FPoint{u, v.uv.y}});
  }
  SDL_RenderGeometry(_native, native, sdlVertices.data(), static_cast<int>(sdlVertices.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void Renderer::SetClipRect(std::optional<Rect> screen) {
  // The exact rectangle is stored before any rounding, since IsClippedAway must test that one.
  _clip = screen;
  if (!screen) {
    SDL_RenderSetClipRect(_native, nullptr);
    return;
  }
  // Rounding goes outwards so that a partly covered pixel is still drawn: x from 10.4 to 20.2
  // becomes 10 to 21, 11 pixels wide.
  const int x0 = static_cast<int>(std::floor(screen->XMin()));
  const int x1 = static_cast<int>(std::ceil(screen->XMax()));
  // SDL rows count down from the top.
  const int top = static_cast<int>(std::floor(SdlY(screen->YMax())));
  const int bottom = static_cast<int>(std::ceil(SdlY(screen->YMin())));
  // SDL reads a zero-sized clip as "no clip", so an empty one is kept here and stops the draws.
  if (x1 <= x0 || bottom <= top) return;
  const SDL_Rect rect{x0, top, x1 - x0, bottom - top};
  SDL_RenderSetClipRect(_native, &rect);
}

// Tests the unrounded size: a clip of zero width at x = 10.5 rounds out to one whole pixel column,
// which SDL alone would let through.
bool Renderer::IsClippedAway() const { return _clip && (_clip->width <= 0.0f || _clip->height <= 0.0f); }

void Renderer::EndFrame() {
  if (_pendingScreenshot) {
    // The request is taken out before saving, so it is tried once even if the save fails; the
    // failure is only logged. Saving comes before the present, after which a window's pixels can
    // no longer be relied on.
    const std::filesystem::path file = std::move(*_pendingScreenshot);
    _pendingScreenshot.reset();
    SaveScreenshot(file);
  }
  SDL_RenderPresent(_native);
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
  const int w = Width(), h = Height();
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!shot) {
    Log::Error(Format("[Renderer] screenshot '{0}' failed: {1}", file.string(), SDL_GetError()));
    return false;
  }
  // The format asked for is the one the surface was made with, so SDL can write straight into its
  // pixels using its pitch.
  if (SDL_RenderReadPixels(_native, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
    Log::Error(Format("[Renderer] screenshot '{0}': cannot read the frame: {1}", file.string(), SDL_GetError()));
    return false;
  }
  if (file.has_parent_path()) {
    // The error is dropped because a folder that could not be made shows up as a failed PNG write,
    // which is logged below.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
  }
  if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) {
    Log::Error(Format("[Renderer] screenshot '{0}': cannot write the PNG: {1}", file.string(), IMG_GetError()));
    return false;
  }
  return true;
}

}  // namespace platform::render
