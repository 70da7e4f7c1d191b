#pragma once
// Font and FontLibrary: the game's two typefaces (regular and bold) opened at pixel sizes on demand.
//
//   FontLibrary fonts;                                   // DejaVu Sans and DejaVu Sans Bold
//   Vector2 size = fonts.MeasureText("Level 3", 48, FontWeight::Bold);
//   TTF_Font* f = fonts.Get(48, FontWeight::Regular);    // null when the file would not open
//
// A size is the font's em height in pixels. Fonts stay open for the library's life. A font file
// that does not open is logged once per weight and text in it measures as zero and draws nothing.
// Needs no renderer and no video. Main thread only (SDL_ttf is not thread-safe).
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/base/vector.h"

typedef struct _TTF_Font TTF_Font;

namespace platform::render {

class SdlContext;

enum class FontWeight { Regular, Bold };

inline constexpr const char* kDefaultRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// One opened TTF font; closes it when destroyed.
class Font {
 public:
  static std::unique_ptr<Font> Open(const std::filesystem::path& file, int pixelSize);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  TTF_Font* Native() const { return _native; }
  int PixelSize() const { return _pixelSize; }
  int LineHeight() const;
  Vector2 Measure(std::string_view utf8) const;

 private:
  Font(TTF_Font* native, int pixelSize) : _native(native), _pixelSize(pixelSize) {}
  TTF_Font* _native;
  int _pixelSize;
};

class FontLibrary {
 public:
  explicit FontLibrary(std::filesystem::path regular = kDefaultRegularFont,
                       std::filesystem::path bold = kDefaultBoldFont);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font at that size (at least 1 px), opened on first use; null when its file does not open.
  Font* Get(int pixelSize, FontWeight weight);
  // Width of the widest line and the height of all lines ('\n' breaks lines); zero for no font.
  Vector2 MeasureText(std::string_view utf8, int pixelSize, FontWeight weight);
  int LineHeight(int pixelSize, FontWeight weight);

 private:
  std::shared_ptr<SdlContext> _sdl;
  std::filesystem::path _files[2];
  bool _failed[2] = {false, false};
  std::map<std::pair<int, FontWeight>, std::unique_ptr<Font>> _fonts;
};

}  // namespace platform::render
