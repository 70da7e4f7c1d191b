#pragma once
// TextCache: lines of text rendered once into textures and reused while they keep being drawn.
//
//   TextCache& text = renderer.Text();
//   auto line = text.Render("Level 3", 48, FontWeight::Bold);              // white glyphs, alpha coverage
//   renderer.DrawTexture(*line, Rect(10, 10, line->Width(), line->Height()), Color::FromBytes(255, 200, 0));
//   text.DrawText("Loading", 32, FontWeight::Regular, {20, 40}, Color::White());  // the same, in one call
//
// Glyphs are rendered white and coloured by the draw's tint, so one texture serves every colour of
// a string. The cache keeps the most recently used entries up to Capacity(); a texture a caller
// still holds stays valid after eviction. Empty strings and a missing font give null.
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/render/font_library.h"
#include "platform/render/texture.h"

namespace platform::render {

class Renderer;

class TextCache {
 public:
  static constexpr size_t kDefaultCapacity = 256;

  TextCache(Renderer& renderer, std::shared_ptr<FontLibrary> fonts);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // One line (no '\n' handling) at `pixelSize` em pixels.
  std::shared_ptr<Texture> Render(std::string_view utf8, int pixelSize, FontWeight weight);
  // Draws one line with the bottom-left corner of its box at `bottomLeft` (screen pixels, y up).
  void DrawText(std::string_view utf8, int pixelSize, FontWeight weight, Vector2 bottomLeft, Color color);
  Vector2 MeasureText(std::string_view utf8, int pixelSize, FontWeight weight) {
    return _fonts->MeasureText(utf8, pixelSize, weight);
  }

  FontLibrary& Fonts() { return *_fonts; }
  size_t Count() const { return _entries.size(); }
  size_t Capacity() const { return _capacity; }
  void SetCapacity(size_t capacity);
  void Clear();

 private:
  using Key = std::tuple<std::string, int, FontWeight>;
  struct Entry {
    std::shared_ptr<Texture> texture;
    std::list<Key>::iterator recent;
  };
  void Trim();

  Renderer& _renderer;
  std::shared_ptr<FontLibrary> _fonts;
  size_t _capacity = kDefaultCapacity;
  std::list<Key> _recent;  // front: most recently used
  std::map<Key, Entry> _entries;
};

}  // namespace platform::render
