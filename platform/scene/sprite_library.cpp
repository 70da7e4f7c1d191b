/*
 * Turns a content key into a deferred Sprite without rasterising anything. Load checks the
 * request, resolves the file and picks the density, then looks for a living sprite under the same
 * cache key before it reads the size from the SVG text or the PNG header. Its failures all go
 * through one lambda that logs, fills `problem` and returns null. The map holds weak pointers, so
 * the library keeps no sprite alive by itself.
 */
#include "platform/scene/sprite_library.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/content/content_store.h"
#include "platform/render/sprite_image.h"

namespace platform::scene {

namespace {

SpriteLibrary*& CurrentSlot() {
  static SpriteLibrary* current = nullptr;
  return current;
}

bool IsSvg(const std::filesystem::path& file) { return file.extension() == ".svg"; }

std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each byte is widened before the shift, so a high top byte cannot overflow a signed int. Bytes 0,
// 0, 1, 44 give 300.
uint32_t BigEndian(const unsigned char* bytes) {
  return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

}  // namespace

std::optional<Vector2> ReadPngPixelSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 24> header{};
  // The 24 bytes cover the signature (0-7), the chunk length (8-11), the chunk type (12-15), the
  // width (16-19) and the height (20-23). A shorter file fails the read.
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  static constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(header.data()) + 12, 4) != "IHDR") return std::nullopt;
  const uint32_t width = BigEndian(header.data() + 16);
  const uint32_t height = BigEndian(header.data() + 20);
  if (width == 0 || height == 0) return std::nullopt;
  return Vector2{static_cast<float>(width), static_cast<float>(height)};
}

SpriteLibrary::SpriteLibrary(std::shared_ptr<const content::ContentStore> store) : _store(std::move(store)) {
  if (!_store) throw ArgumentNullException("store");
}

SpriteLibrary::~SpriteLibrary() {
  // The check keeps a library that is not current from clearing another one's slot.
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

void SpriteLibrary::SetPixelsPerUnit(float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0.0f)) throw ArgumentException("SpriteLibrary: pixels per unit must be above zero");
  _pixelsPerUnit = pixelsPerUnit;
}

std::shared_ptr<Sprite> SpriteLibrary::Load(const SpriteRequest& request, std::string* problem) {
  auto fail = [&](const std::string& reason) -> std::shared_ptr<Sprite> {
    Log::Error(Format("[SpriteLibrary] sprite '{0}': {1}; nothing is drawn for it", request.key, reason));
    if (problem) *problem = reason;
    return nullptr;
  };
  if (!content::ContentStore::IsValidKey(request.key)) return fail("not a valid content key");
  // This applies to SVG requests as well, although their density comes from the library.
  if (request.pixelsPerUnit && !(*request.pixelsPerUnit > 0.0f)) return fail("ppu must be above zero");
  const std::optional<std::filesystem::path> file = _store->Resolve(request.key, {".svg", ".png"});
  if (!file) return fail("no .svg or .png file under content/");

  const bool svg = IsSvg(*file);
  // Chosen before the lookup because density is part of the cache key: after SetPixelsPerUnit the
  // same SVG key makes a new sprite, while existing ones keep their density.
  const float density = svg ? _pixelsPerUnit : request.pixelsPerUnit.value_or(render::kDefaultPixelsPerUnit);
  const CacheKey cacheKey{request.key, density, request.pivot.x, request.pivot.y};
  if (auto it = _sprites.find(cacheKey); it != _sprites.end()) {
    // An expired entry falls through, and the new sprite overwrites it below.
    if (auto shared = it->second.lock()) return shared;
  }

  Vector2 worldSize;
  if (svg) {
    const std::optional<std::string> text = ReadText(*file);
    if (!text) return fail("the file cannot be read");
    const std::optional<Vector2> userSize = render::ParseSvgSize(*text);
    if (!userSize) return fail("the SVG has no width/height or viewBox in user units");
    // Density plays no part here: at 100 user units per world unit, a 200 by 100 SVG is 2 by 1 at
    // any density.
    worldSize = *userSize / render::kSvgUserUnitsPerWorldUnit;
  } else {
    const std::optional<Vector2> pixels = ReadPngPixelSize(*file);
    if (!pixels) return fail("the file is not a readable PNG");
    // For a PNG the density sets the size: 200 pixels are 2 units at 100 per unit, but 4 units at
    // 50.
    worldSize = *pixels / density;
  }
  auto sprite = Sprite::Deferred({request.key, *file, worldSize, density}, request.pivot);
  _sprites[cacheKey] = sprite;
  return sprite;
}

SpriteLibrary* SpriteLibrary::Current() { return CurrentSlot(); }

void SpriteLibrary::SetCurrent(SpriteLibrary* library) { CurrentSlot() = library; }

}  // namespace platform::scene
