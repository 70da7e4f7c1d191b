#pragma once
// SpriteLibrary: sprites by content key for templates and level content, usable before any renderer
// exists. A sprite's size is read from its file header at load (SVG width/height or viewBox, PNG
// IHDR); its texture is rasterised the first time a SpriteRenderer draws it, through that renderer.
//
//   SpriteLibrary sprites(store);
//   sprites.SetPixelsPerUnit(WorldPixelsPerUnitFor(960));   // raster density of world SVGs
//   SpriteLibrary::SetCurrent(&sprites);                         // what template readers use
//   std::string problem;
//   std::shared_ptr<Sprite> cat = sprites.Load({.key = "sprites/pond/frog"}, &problem);
//   if (!cat) ...                                                // logged; `problem` says why
//   SpriteLibrary::SetCurrent(nullptr);                          // the owner clears it before it goes
//
// Sharing: one Sprite per (key, density, pivot), kept while someone holds it; a later load of a key
// nobody holds reads the header again. Density: an SVG uses the library's pixels per unit (100 SVG
// user units are one world unit whatever the density), a PNG its request's ppu (default 100).
// Changing the density affects later loads only.
//
// The current library is process-wide and main-thread only; whoever owns a library sets and clears
// it (EngineStack does for the game). UNSUPPORTED: two libraries current at once.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/base/vector.h"
#include "platform/scene/sprite.h"

namespace platform::content {
class ContentStore;
}

namespace platform::scene {

// A level picture is this many world units tall, and the closest zoom shows a third of it.
inline constexpr float kLevelPictureHeight = 12.0f;
// The density of world sprites that is sharp at the closest zoom on a screen `screenHeight` pixels tall.
constexpr float WorldPixelsPerUnitFor(float screenHeight) { return 3.0f * screenHeight / kLevelPictureHeight; }

struct SpriteRequest {
  std::string key;
  Vector2 pivot{0.5f, 0.5f};
  std::optional<float> pixelsPerUnit = std::nullopt;  // PNG only: pixels per world unit
};

class SpriteLibrary {
 public:
  static constexpr float kDefaultWorldPixelsPerUnit = WorldPixelsPerUnitFor(1920.0f);

  explicit SpriteLibrary(std::shared_ptr<const content::ContentStore> store);
  ~SpriteLibrary();
  SpriteLibrary(const SpriteLibrary&) = delete;
  SpriteLibrary& operator=(const SpriteLibrary&) = delete;

  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // Throws ArgumentException for a density <= 0.
  void SetPixelsPerUnit(float pixelsPerUnit);

  // Null when the key is bad, missing, or its header gives no size; logged, and `problem` (when
  // given) receives the reason as a sentence without the key.
  std::shared_ptr<Sprite> Load(const SpriteRequest& request, std::string* problem = nullptr);

  static SpriteLibrary* Current();
  const std::shared_ptr<const content::ContentStore>& Store() const { return _store; }
  // A library clears itself when destroyed while current.
  static void SetCurrent(SpriteLibrary* library);

 private:
  using CacheKey = std::tuple<std::string, float, float, float>;  // key, density, pivot x, pivot y

  std::shared_ptr<const content::ContentStore> _store;
  float _pixelsPerUnit = kDefaultWorldPixelsPerUnit;
  std::map<CacheKey, std::weak_ptr<Sprite>> _sprites;
};

// The world size in pixels of a PNG from its header (the IHDR chunk); nothing for a file that is
// not a readable PNG.
std::optional<Vector2> ReadPngPixelSize(const std::filesystem::path& file);

}  // namespace platform::scene
