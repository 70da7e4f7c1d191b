#pragma once
// Renderer: the one SDL renderer that draws the level and the UI, over a window or, headless, over
// an offscreen software surface. Implemented:
//   [x] window (hardware when the machine has it, else software) and offscreen software surface
//   [x] clear, filled rectangles and quads, textures on rectangles and on transformed quads
//   [x] raw triangles (SDL_RenderGeometry), colour ramps, alpha blending everywhere
//   [x] PNG screenshots of the frame, shared texture and text caches
//   [x] a clip rectangle (screen pixels) for everything drawn until it is cleared
//
//   auto renderer = Renderer::CreateOffscreen(540, 960);
//   renderer->BeginFrame(Color::Black());
//   renderer->FillRect(Rect(10, 10, 100, 50), Color(1, 0, 0));    // pixels, origin bottom-left, y up
//   renderer->DrawTexture(*texture, localToScreen, Rect(-50, -50, 100, 100), Color::White());
//   renderer->EndFrame();                                            // presents; saves an asked screenshot
//   renderer->SaveScreenshot("frame.png");
//
// Coordinates at this API are screen pixels with the origin at the bottom left and y up, as the
// game sees them; the flip to SDL's y-down happens inside. A texture's top row is drawn at the top
// (largest y) of its rectangle.
//
// Speed on SDL's software renderer (offscreen, and windows on machines without graphics hardware):
// a texture is cut to the texels over the target before it is scaled, an opaque one at full alpha
// replaces rather than blends, a large scaled blended one is stretched into a scratch texture and
// blended unscaled, and colour ramps fill whole rows; each keeps the picture the same.
//
// Lifetime: the renderer owns its SDL window when windowed; textures made by it may outlive it
// (they then free nothing). Take a window screenshot before EndFrame (or ask for it with
// RequestScreenshot) since a presented window buffer is undefined; the offscreen surface keeps its
// pixels until the next BeginFrame. Main thread only.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/base/color.h"
#include "platform/base/matrix.h"
#include "platform/base/rect.h"
#include "platform/base/ref.h"
#include "platform/base/tracked.h"
#include "platform/base/vector.h"
#include "platform/render/color_ramp.h"
#include "platform/render/surface.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_FRect;
struct SDL_Rect;

namespace platform::render {

class SdlContext;
class Texture;
class TextureCache;
class TextCache;
class FontLibrary;

// A corner of a triangle for DrawGeometry: screen pixels (y up), colour, texture coordinates
// (0,0 the texture's top-left).
struct Vertex {
  Vector2 position;
  Color color = Color::White();
  Vector2 uv;
};

class Renderer : public Trackable {
 public:
  // A resizable window of w x h and its renderer, accelerated when the machine has graphics hardware
  // (graphics_accelerator.h), else SDL's software one; the one chosen is logged. Null when SDL video or
  // the window fails (logged). Owned through TrackedPtr, so textures held elsewhere read the renderer
  // gone before SDL frees it.
  static TrackedPtr<Renderer> CreateWindowed(const std::string& title, int width, int height);
  // A software renderer on a w x h RGBA surface; needs no video. Null when SDL fails (logged).
  static TrackedPtr<Renderer> CreateOffscreen(int width, int height);

  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  int Width() const;
  int Height() const;
  Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
  bool IsOffscreen() const { return _window == nullptr; }
  SDL_Renderer* Native() const { return _native; }
  SDL_Window* NativeWindow() const { return _window; }

  void BeginFrame(Color clear);
  void FillRect(const Rect& screen, Color color);
  // `local` mapped through `toScreen`: rotated and mirrored quads are exact.
  void FillQuad(const Matrix2D& toScreen, const Rect& local, Color color);
  void DrawTexture(const Texture& texture, const Rect& screen, Color tint);
  void DrawTexture(const Texture& texture, const Matrix2D& toScreen, const Rect& local, Color tint);
  // `local` mapped through `toScreen`, coloured along `axis` by `stops` (color_ramp.h).
  void FillRamp(const Matrix2D& toScreen, const Rect& local, std::span<const RampStop> stops, RampAxis axis);
  // Triangles from `indices` into `vertices` (every three make one); an empty index list draws the
  // vertices in threes. `texture` may be null for coloured triangles.
  void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices = {});
  void EndFrame();

  // Draws only inside `screen` (pixels, origin bottom-left, rounded outwards to whole pixels) until
  // cleared with nullopt; BeginFrame clears it. An empty rectangle draws nothing.
  void SetClipRect(std::optional<Rect> screen);
  const std::optional<Rect>& ClipRect() const { return _clip; }

  // Writes what has been drawn so far as a PNG; false (logged) when reading or writing fails.
  bool SaveScreenshot(const std::filesystem::path& file);
  // Saves at the next EndFrame, before the frame is presented.
  void RequestScreenshot(std::filesystem::path file) { _pendingScreenshot = std::move(file); }
  bool HasPendingScreenshot() const { return _pendingScreenshot.has_value(); }

  TextureCache& Textures() { return *_textures; }
  TextCache& Text() { return *_text; }
  FontLibrary& Fonts();

 private:
  Renderer(std::shared_ptr<SdlContext> sdl, SDL_Window* window, SDL_Renderer* native, SurfacePtr surface);
  float SdlY(float y) const { return static_cast<float>(Height()) - y; }
  // The texture on `dst` (SDL pixels, y down), mirrored as asked, cut to the target.
  void Copy(const Texture& texture, SDL_FRect dst, bool mirrorX, bool mirrorY);
  // A scaled, blended copy in two passes through the scratch texture; false when it does not pay.
  bool StretchThenBlend(const Texture& texture, const SDL_Rect& src, const SDL_FRect& dst);
  // Below this many drawn pixels the second pass costs more than it saves.
  static constexpr int kMinStretchPixels = 96 * 96;
  bool IsClippedAway() const;

  std::shared_ptr<SdlContext> _sdl;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _native = nullptr;
  SurfacePtr _surface;
  std::unique_ptr<TextureCache> _textures;
  std::unique_ptr<TextCache> _text;
  std::optional<std::filesystem::path> _pendingScreenshot;
  std::optional<Rect> _clip;
  bool _software = false;
  std::shared_ptr<Texture> _scratch;  // the stretch pass's target, grown on demand
  int _scratchWidth = 0;
  int _scratchHeight = 0;
};

}  // namespace platform::render
