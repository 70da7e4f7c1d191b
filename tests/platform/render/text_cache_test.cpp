/*
 * Checks when rendered text is shared, how it is measured and when it is dropped, using the cache
 * and font library that an offscreen renderer owns. The cache hands out shared textures by string,
 * size and weight, and the font library beneath gives the measures. The last test builds its own
 * font library, on paths that do not exist.
 */
#include "platform/render/text_cache.h"

#include <gtest/gtest.h>

#include "platform/app/log.h"
#include "platform/render/renderer.h"

namespace platform::render {
namespace {

class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer = Renderer::CreateOffscreen(64, 64);
    ASSERT_NE(renderer, nullptr);
  }
  platform::TrackedPtr<Renderer> renderer;
};

TEST_F(TextCacheTest, SameStringSizeAndWeightShareOneTexture) {
  TextCache& text = renderer->Text();
  auto a = text.Render("Play", 24, FontWeight::Regular);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(text.Render("Play", 24, FontWeight::Regular), a);
  EXPECT_NE(text.Render("Play", 24, FontWeight::Bold), a);
  EXPECT_NE(text.Render("Play", 25, FontWeight::Regular), a);
  // Regular 24, Bold 24 and Regular 25; the repeated request added nothing.
  EXPECT_EQ(text.Count(), 3u);
}

TEST_F(TextCacheTest, BiggerAndBoldTextIsWider) {
  TextCache& text = renderer->Text();
  const float small = text.Render("Hidden", 20, FontWeight::Regular)->Width();
  // Asks for 1.8 times, not 2, so that widths need not double exactly with the size.
  EXPECT_GT(text.Render("Hidden", 40, FontWeight::Regular)->Width(), small * 1.8f);
  EXPECT_GT(text.Render("Hidden", 20, FontWeight::Bold)->Width(), small);
  EXPECT_FLOAT_EQ(text.MeasureText("Hidden", 20, FontWeight::Regular).x, small);
}

TEST_F(TextCacheTest, MeasureCountsLinesAndTheWidestOne) {
  FontLibrary& fonts = renderer->Fonts();
  const Vector2 one = fonts.MeasureText("ab", 20, FontWeight::Regular);
  // The second line is the wider, so the width must be that of "abcd" and not of the first line or
  // of both together.
  const Vector2 two = fonts.MeasureText("ab\nabcd", 20, FontWeight::Regular);
  EXPECT_FLOAT_EQ(two.y, 2 * one.y);
  EXPECT_FLOAT_EQ(two.x, fonts.MeasureText("abcd", 20, FontWeight::Regular).x);
  EXPECT_EQ(fonts.MeasureText("", 20, FontWeight::Regular), Vector2());
}

TEST_F(TextCacheTest, EmptyTextRendersNothing) { EXPECT_EQ(renderer->Text().Render("", 20, FontWeight::Regular), nullptr); }

TEST_F(TextCacheTest, LeastRecentlyUsedLinesLeaveFirst) {
  TextCache& text = renderer->Text();
  text.SetCapacity(2);
  auto a = text.Render("a", 12, FontWeight::Regular);
  text.Render("b", 12, FontWeight::Regular);
  text.Render("a", 12, FontWeight::Regular);  // "a" is now the most recent
  text.Render("c", 12, FontWeight::Regular);  // pushes "b" out
  EXPECT_EQ(text.Count(), 2u);
  // The texture is still held here, so a fresh render could not have the same address: equality
  // shows the entry stayed.
  EXPECT_EQ(text.Render("a", 12, FontWeight::Regular), a);
  EXPECT_TRUE(a->IsValid());
}

TEST(FontLibrary, MissingFontFileIsReportedOnceAndMeasuresZero) {
  LogCapture logs;
  FontLibrary fonts("/nonexistent/Regular.ttf", "/nonexistent/Bold.ttf");
  EXPECT_EQ(fonts.Get(20, FontWeight::Regular), nullptr);
  EXPECT_EQ(fonts.Get(30, FontWeight::Regular), nullptr);
  EXPECT_EQ(fonts.MeasureText("x", 20, FontWeight::Regular), Vector2());
  // Two sizes and a measure all need the missing file, yet one line is logged: the failure is
  // remembered for the file, not for each size.
  EXPECT_EQ(logs.Count("Regular.ttf"), 1u);
}

}  // namespace
}  // namespace platform::render
