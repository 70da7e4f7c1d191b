// Text layout and best fit with simple metrics, and the bundled fonts' coverage of the game's
// alphabets.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "gui_fixture.h"
#include "platform/gui/text_layout.h"
#include "platform/render/font_library.h"

namespace gui_test {
namespace {

// Every byte is half an em wide; a line is one em tall.
TextMetrics HalfEm() {
  TextMetrics m;
  m.width = [](std::string_view text, const TextStyle& style) { return static_cast<float>(text.size()) * style.size * 0.5f; };
  m.lineHeight = [](const TextStyle& style) { return style.size; };
  return m;
}

const TextStyle kBase{40.0f, Color::White(), false};

struct FitCase {
  const char* text;
  Vector2 box;
  float minSize, maxSize;
  float expected;
};

TEST(BestFitTest, TheLargestSizeThatFitsTheBoxWins) {
  const FitCase cases[] = {
      {"Hello", {100, 100}, 10, 60, 40},           // width: 5 * s / 2 <= 100
      {"abcd abcd", {100, 100}, 10, 60, 50},       // wraps into two lines of 2s, 2 * s tall
      {"abcd abcd", {100, 45}, 10, 60, 22},        // one line of 4.5s, s <= 45 tall
      {"a", {1000, 1000}, 10, 60, 60},             // capped by the maximum
      {"abcdefghij", {10, 10}, 12, 40, 12},        // nothing fits: the minimum
      {"one\ntwo\nthree", {200, 90}, 10, 60, 30},  // three lines: 3s <= 90
      {"", {100, 100}, 10, 60, 60},
  };
  for (const FitCase& c : cases) {
    EXPECT_FLOAT_EQ(BestFitSize(c.text, kBase, RichText::On, c.box, c.minSize, c.maxSize, HalfEm()), c.expected)
        << c.text << " in " << c.box.x << "x" << c.box.y;
  }
}

TEST(BestFitTest, TaggedSizesShrinkWithTheLabel) {
  // Written against the maximum (40): the tagged run is twice the label's size at every size.
  const TextStyle base{40.0f, Color::White(), false};
  EXPECT_FLOAT_EQ(BestFitSize("<size=80>a</size>", base, RichText::On, {100, 100}, 10, 40, HalfEm()), 40);
  EXPECT_FLOAT_EQ(BestFitSize("<size=80>ab</size>", base, RichText::On, {100, 100}, 10, 40, HalfEm()), 40);
  EXPECT_FLOAT_EQ(BestFitSize("<size=80>abc</size>", base, RichText::On, {100, 100}, 10, 40, HalfEm()), 33);
}

TEST(TextLayoutTest, LinesTakeTheirTallestRunAndEmptyLinesTheBase) {
  const auto lines = ParseTextRuns("a <size=60>b</size>\n\nc", kBase, RichText::On);
  const TextBlock block = LayoutText(lines, kBase, 0, HalfEm());
  ASSERT_EQ(block.lines.size(), 3u);
  EXPECT_FLOAT_EQ(block.lines[0].height, 60);
  EXPECT_FLOAT_EQ(block.lines[0].width, 2 * 20 + 30);
  EXPECT_FLOAT_EQ(block.lines[1].height, 40);
  EXPECT_EQ(block.size, Vector2(70, 140));
}

class LabelFitTest : public GuiFixture {};

TEST_F(LabelFitTest, ALabelResolvesItsSizeFromItsRect) {
  GameObject& canvas = MakeCanvas("Canvas");
  auto& label = MakeNode("title", canvas, {}, {100, 45}).AddComponent<Label>();
  label.SetText("abcd abcd");
  EXPECT_FLOAT_EQ(label.ResolvedFontSize(HalfEm()), label.FontSize());
  label.SetBestFit(true, 10, 60);
  EXPECT_FLOAT_EQ(label.ResolvedFontSize(HalfEm()), 22);
  EXPECT_THROW(label.SetBestFit(true, 30, 20), ArgumentException);
  EXPECT_THROW(label.SetBestFit(true, 0, 20), ArgumentException);
}

TEST(BundledFontTest, BothWeightsCoverLatinAndCyrillic) {
  render::FontLibrary fonts;
  for (auto weight : {render::FontWeight::Regular, render::FontWeight::Bold}) {
    render::Font* font = fonts.Get(32, weight);
    ASSERT_NE(font, nullptr) << "DejaVu did not open (fonts-dejavu-core)";
    for (char32_t glyph : std::u32string(U"AZaz09ÄéЁЖЯаяёЙй!?")) {
      EXPECT_TRUE(TTF_GlyphIsProvided32(font->Native(), static_cast<Uint32>(glyph))) << static_cast<uint32_t>(glyph);
    }
  }
  EXPECT_GT(fonts.MeasureText("Уровень", 32, render::FontWeight::Regular).x, 0.0f);
}

}  // namespace
}  // namespace gui_test
