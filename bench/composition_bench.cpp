// The yardstick for a drawn frame: SDL's own software renderer composing eight full-screen
// alpha-blended layers on an offscreen 540x960 surface. A drawn level frame should cost no more.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kLayers = 8;

// SDL hands out raw pointers with a destroy function for each kind; these deleters let unique_ptr
// free them on every way out, the early return included. unique_ptr does not call a deleter for
// null.
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// A layer of translucent diagonal bands, a different hue and alpha per layer, so every pixel blends.
std::vector<uint32_t> LayerPixels(int layer) {
  std::vector<uint32_t> pixels(static_cast<size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Alpha stays within 40 to 199, so no pixel is fully opaque or fully clear and none can skip
      // the blend. For layer 2 at x 100, y 50: (150 + 74) % 160 = 64, which gives 104.
      const uint32_t alpha = 40u + static_cast<uint32_t>((x + y + layer * 37) % 160);
      const uint32_t r = static_cast<uint32_t>((layer * 53 + x) % 256);
      const uint32_t g = static_cast<uint32_t>((layer * 97 + y) % 256);
      const uint32_t b = static_cast<uint32_t>((layer * 31 + x + y) % 256);
      // Packed as ARGB8888, alpha in the top byte, to match the format of the textures and the
      // target.
      pixels[static_cast<size_t>(y) * kWidth + x] = alpha << 24 | r << 16 | g << 8 | b;
    }
  }
  return pixels;
}

void BM_EightFullScreenLayersComposed(benchmark::State& state) {
  // The declaration order matters: locals die in reverse, so the textures go before their
  // renderer, and the renderer before the surface it draws into.
  std::unique_ptr<SDL_Surface, SurfaceDeleter> target(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(target ? SDL_CreateSoftwareRenderer(target.get()) : nullptr);
  // One check covers both failures, because a null surface leaves the renderer null as well.
  if (!renderer) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  std::array<std::unique_ptr<SDL_Texture, TextureDeleter>, kLayers> layers;
  for (int i = 0; i < kLayers; ++i) {
    layers[i].reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight));
    const std::vector<uint32_t> pixels = LayerPixels(i);
    // The pitch is in bytes: 540 pixels of 4 bytes make 2160 per row. SDL copies the pixels during
    // the call, so the vector may end with this pass of the loop.
    SDL_UpdateTexture(layers[i].get(), nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(layers[i].get(), SDL_BLENDMODE_BLEND);
  }
  for (auto _ : state) {
    // An opaque black clear gives each iteration the same starting picture; otherwise the layers
    // would pile up on the previous result.
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    for (const auto& layer : layers) SDL_RenderCopy(renderer.get(), layer.get(), nullptr, nullptr);
    // SDL may queue the copies, and presenting carries them out, so this belongs inside the timed
    // loop.
    SDL_RenderPresent(renderer.get());
  }
}
BENCHMARK(BM_EightFullScreenLayersComposed)->Unit(benchmark::kMillisecond);

}  // namespace
