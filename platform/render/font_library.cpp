/*
 * Opens SDL_ttf fonts on demand and measures text with them. Get caches each opened font under its
 * pixel size and weight, and the library's measuring methods go through it, so they too may open a
 * file. A failed open marks the whole weight, after which sizes not yet cached return null without
 * another attempt.
 */
#include "platform/render/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/app/log.h"
#include "platform/base/format.h"
#include "platform/render/sdl_context.h"

namespace platform::render {

std::unique_ptr<Font> Font::Open(const std::filesystem::path& file, int pixelSize) {
  TTF_Font* native = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!native) return nullptr;
  return std::unique_ptr<Font>(new Font(native, pixelSize));
}

Font::~Font() { TTF_CloseFont(_native); }

int Font::LineHeight() const { return TTF_FontLineSkip(_native); }

Vector2 Font::Measure(std::string_view utf8) const {
  if (utf8.empty()) return {};
  // SDL_ttf reads up to a terminating zero, which a string_view does not promise.
  const std::string text(utf8);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(_native, text.c_str(), &w, &h) != 0) return {};
  return {static_cast<float>(w), static_cast<float>(h)};
}

FontLibrary::FontLibrary(std::filesystem::path regular, std::filesystem::path bold)
    : _sdl(SdlContext::Acquire()), _files{std::move(regular), std::move(bold)} {}

// The fonts close before the SDL context they need lets go.
FontLibrary::~FontLibrary() { _fonts.clear(); }

Font* FontLibrary::Get(int pixelSize, FontWeight weight) {
  pixelSize = std::max(1, pixelSize);
  const auto key = std::make_pair(pixelSize, weight);
  // The cache is consulted before the failure flag, so sizes opened earlier keep working after
  // another size of that weight fails.
  if (auto it = _fonts.find(key); it != _fonts.end()) return it->second.get();
  const size_t index = weight == FontWeight::Bold ? 1 : 0;
  if (_failed[index] || !_sdl->HasFonts()) return nullptr;
  std::unique_ptr<Font> font = Font::Open(_files[index], pixelSize);
  if (!font) {
    _failed[index] = true;
    Log::Error(Format("[FontLibrary] cannot open font '{0}': {1}; text in it will not draw",
                      _files[index].string(), TTF_GetError()));
    return nullptr;
  }
  Font* result = font.get();
  _fonts.emplace(key, std::move(font));
  return result;
}

Vector2 FontLibrary::MeasureText(std::string_view utf8, int pixelSize, FontWeight weight) {
  Font* font = Get(pixelSize, weight);
  if (!font || utf8.empty()) return {};
  Vector2 size;
  int lines = 0;
  size_t start = 0;
  // The <= counts the empty line after a trailing newline: "a\n" has size 2 and gets passes at 0
  // and 2, so two lines.
  while (start <= utf8.size()) {
    // npos is the largest size_t, so min turns a missing newline into the end of the text.
    const size_t end = std::min(utf8.find('\n', start), utf8.size());
    size.x = std::max(size.x, font->Measure(utf8.substr(start, end - start)).x);
    ++lines;
    start = end + 1;
  }
  size.y = static_cast<float>(font->LineHeight() * lines);
  return size;
}

int FontLibrary::LineHeight(int pixelSize, FontWeight weight) {
  Font* font = Get(pixelSize, weight);
  return font ? font->LineHeight() : 0;
}

}  // namespace platform::render
