/*
 * Turns a picture file into a cached texture together with the density that maps its pixels to
 * world units. An SVG is first read as text: its root tag gives a size in user units, that size
 * and the asked density give a raster size, and the texture cache then loads the file at that
 * size. Any other file goes to the cache at once. An SVG that cannot be read or sized is logged
 * and gives an image with no texture and an empty cache key.
 */
#include "platform/render/sprite_image.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/render/texture_cache.h"

namespace platform::render {

namespace {

// The extension is compared in lower case, so "CAT.SVG" counts too.
bool IsSvgFile(const std::filesystem::path& file) {
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".svg";
}

// The value of `name="..."` (or single quotes) inside `tag`; the name must start an attribute, so
// "width" does not match inside "stroke-width".
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A hit at position 0 is no attribute either, since `tag` begins right after "<svg". Each
    // rejected hit resumes the search one character on: in ` stroke-width="2" width="40"` the
    // first "width" is passed over and the result is 40.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i];
    // The value ends at the same kind of quote that opened it, so the other kind may stand inside.
    const size_t end = tag.find(quote, i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return tag.substr(i + 1, end - i - 1);
  }
  return std::nullopt;
}

// Collects the numbers in `text` in order and skips whatever lies between them: "0 0 24,32" gives
// 0, 0, 24, 32 and "40px" gives 40.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> values;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
      float value = 0.0f;
      // from_chars reads a leading minus but refuses a leading plus, so the plus is stepped over.
      const char* begin = text.data() + i + (c == '+' ? 1 : 0);
      auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
      // A sign or point with no digits, or a value out of float's range, ends the scan; the
      // numbers found before it are kept.
      if (error != std::errc()) break;
      values.push_back(value);
      i = static_cast<size_t>(end - text.data());
    } else {
      ++i;
    }
  }
  return values;
}

// A length counts only in user units: a bare number or px. Percentages and physical units give none.
std::optional<float> UserLength(std::string_view text) {
  const std::vector<float> values = Numbers(text);
  if (values.size() != 1 || values[0] <= 0.0f) return std::nullopt;
  // The letter e is allowed for exponents such as "1e2". In "2em" the m still makes the text not
  // plain, and without "px" it is turned down, as "50%" is.
  const bool plain = text.find_first_not_of("0123456789.+-eE \t") == std::string_view::npos;
  if (!plain && text.find("px") == std::string_view::npos) return std::nullopt;
  return values[0];
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::optional<Vector2> ParseSvgSize(std::string_view svgText) {
  const size_t open = svgText.find("<svg");
  if (open == std::string_view::npos) return std::nullopt;
  const size_t close = svgText.find('>', open);
  // The 4 is the length of "<svg". When no '>' follows, the rest of the text is taken as the tag.
  const std::string_view tag = svgText.substr(open + 4, close == std::string_view::npos ? svgText.npos : close - open - 4);
  const auto width = Attribute(tag, "width");
  const auto height = Attribute(tag, "height");
  // Both lengths must be usable, or both are dropped for the viewBox: width="100%" height="50"
  // viewBox="0 0 24 32" gives 24 x 32.
  if (width && height) {
    const auto w = UserLength(*width);
    const auto h = UserLength(*height);
    if (w && h) return Vector2{*w, *h};
  }
  if (const auto viewBox = Attribute(tag, "viewBox")) {
    const std::vector<float> box = Numbers(*viewBox);
    if (box.size() == 4 && box[2] > 0.0f && box[3] > 0.0f) return Vector2{box[2], box[3]};
  }
  return std::nullopt;
}

std::optional<Vector2> ReadSvgSize(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  return text ? ParseSvgSize(*text) : std::nullopt;
}

// 200 x 100 user units at 300 pixels per unit give 600 x 300. At 3000 they would give 6000 x 3000,
// so both sides shrink by 4096/6000 to 4096 x 2048.
PixelSize SvgRasterSize(Vector2 userSize, float pixelsPerUnit) {
  float width = userSize.x / kSvgUserUnitsPerWorldUnit * pixelsPerUnit;
  float height = userSize.y / kSvgUserUnitsPerWorldUnit * pixelsPerUnit;
  const float longest = std::max(width, height);
  if (longest > static_cast<float>(kMaxSvgSide)) {
    const float shrink = static_cast<float>(kMaxSvgSide) / longest;
    width *= shrink;
    height *= shrink;
  }
  // Clamping after rounding keeps a very thin side from vanishing: 0.3 rounds to 0 and becomes 1.
  const auto side = [](float v) { return std::clamp(static_cast<int>(std::lround(v)), 1, kMaxSvgSide); };
  return {side(width), side(height)};
}

// The cache key is filled in before the cache is asked, so it can be set while the texture is
// null. A failed load leaves no reference behind, and releasing a key that is not held throws, so
// test the texture before releasing.
SpriteImage LoadSpriteImage(Renderer& renderer, const std::string& key, const std::filesystem::path& file,
                            const SpriteImageOptions& options) {
  SpriteImage image;
  if (!IsSvgFile(file)) {
    image.cacheKey = key;
    image.pixelsPerUnit = options.pngPixelsPerUnit > 0.0f ? options.pngPixelsPerUnit : kDefaultPixelsPerUnit;
    image.texture = renderer.Textures().Load(key, file, std::nullopt, options.storeMirroredX);
    return image;
  }
  const std::optional<std::string> text = ReadFile(file);
  if (!text) {
    Log::Error(Format("[Sprite] cannot read '{0}'; the sprite stays empty", file.string()));
    return image;
  }
  const std::optional<Vector2> userSize = ParseSvgSize(*text);
  if (!userSize) {
    Log::Error(Format("[Sprite] '{0}' has no width/height or viewBox in user units; the sprite stays empty",
                      file.string()));
    return image;
  }
  // The asked density only picks the raster size; the one reported is worked out from the raster
  // height. For 200 x 100 user units asked at 3000, the raster is 2048 high for 1 world unit, so
  // the image reports 2048.
  const float density = options.svgPixelsPerUnit > 0.0f ? options.svgPixelsPerUnit : kDefaultPixelsPerUnit;
  const PixelSize raster = SvgRasterSize(*userSize, density);
  // The key looks like "cat@600x300", so densities that round to the same raster share one
  // texture.
  image.cacheKey = Format("{0}@{1}x{2}", key, raster.width, raster.height);
  image.texture = renderer.Textures().Load(image.cacheKey, file, raster, options.storeMirroredX);
  // The world size is fixed by the SVG, so a clamped or rounded raster changes the density instead.
  image.pixelsPerUnit = static_cast<float>(raster.height) / (userSize->y / kSvgUserUnitsPerWorldUnit);
  return image;
}

}  // namespace platform::render
