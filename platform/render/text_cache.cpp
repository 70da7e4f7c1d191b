/*
 * Keeps rendered lines of text as textures and drops the least recently used when there are too
 * many. A map finds an entry by text, size and weight, while a list holds the same keys in order
 * of use, and each entry remembers its place in that list. The two must change together.
 */
#include "platform/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/app/log.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/rect.h"
#include "platform/render/raster_count.h"
#include "platform/render/renderer.h"
#include "platform/render/surface.h"

namespace platform::render {

TextCache::TextCache(Renderer& renderer, std::shared_ptr<FontLibrary> fonts)
    : _renderer(renderer), _fonts(std::move(fonts)) {
  // Refused here so that the other methods can use `_fonts` without a check.
  if (!_fonts) throw ArgumentNullException("FontLibrary");
}

std::shared_ptr<Texture> TextCache::Render(std::string_view utf8, int pixelSize, FontWeight weight) {
  if (utf8.empty()) return nullptr;
  Key key{std::string(utf8), pixelSize, weight};
  if (auto it = _entries.find(key); it != _entries.end()) {
    // Splicing moves the list node itself to the front, so no key is copied and the stored
    // iterator stays valid.
    _recent.splice(_recent.begin(), _recent, it->second.recent);
    return it->second.texture;
  }
  Font* font = _fonts->Get(pixelSize, weight);
  if (!font) return nullptr;
  RasterCount::Add(RasterKind::TextLine);
  // The text is taken from the key because a string_view need not end in a zero byte, which
  // SDL_ttf needs.
  SurfacePtr surface(TTF_RenderUTF8_Blended(font->Native(), std::get<0>(key).c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) {
    Log::Error(Format("[TextCache] cannot render text '{0}': {1}", std::get<0>(key), TTF_GetError()));
    return nullptr;
  }
  std::shared_ptr<Texture> texture = Texture::FromSurface(_renderer, surface.get());
  if (!texture) return nullptr;
  // The key goes into the list first, so that begin() is the place the new entry has to remember;
  // only then is it moved into the map.
  _recent.push_front(key);
  _entries.emplace(std::move(key), Entry{texture, _recent.begin()});
  Trim();
  return texture;
}

void TextCache::DrawText(std::string_view utf8, int pixelSize, FontWeight weight, Vector2 bottomLeft,
                         Color color) {
  std::shared_ptr<Texture> line = Render(utf8, pixelSize, weight);
  if (!line) return;
  _renderer.DrawTexture(*line, Rect(bottomLeft.x, bottomLeft.y, static_cast<float>(line->Width()),
                                    static_cast<float>(line->Height())),
                        color);
}

void TextCache::SetCapacity(size_t capacity) {
  // At least one entry must fit, or Trim would drop each line as soon as Render had added it.
  _capacity = capacity < 1 ? 1 : capacity;
  Trim();
}

void TextCache::Clear() {
  _entries.clear();
  _recent.clear();
}

void TextCache::Trim() {
  while (_entries.size() > _capacity) {
    // The map entry goes first, because its key is read from the list node that pop_back destroys.
    _entries.erase(_recent.back());
    _recent.pop_back();
  }
}

}  // namespace platform::render
