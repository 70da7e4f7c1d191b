/*
 * Checks the text and byte forms of Color. A table runs FromHex over good and bad text, and the
 * other tests cover ToHex and the conversion of float components to bytes. Bytes are the common
 * ground: a parsed color must equal the one FromBytes builds and give the same four bytes back, so
 * rounding between byte and float must lose nothing.
 */
#include "platform/base/color.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

namespace {

using platform::Color;

struct HexCase {
  const char* text;
  std::optional<std::array<int, 4>> bytes;  // r, g, b, a; nothing when the text must be refused
};

class ColorFromHex : public testing::TestWithParam<HexCase> {};

TEST_P(ColorFromHex, ReadsGoodTextAndRefusesTheRest) {
  const auto& row = GetParam();
  const std::optional<Color> got = Color::FromHex(row.text);
  if (!row.bytes) {
    // The streamed text is evaluated only when the check fails, and then a color exists, so
    // reading it here is valid.
    EXPECT_FALSE(got.has_value()) << "accepted as " << got->ToHex();
    return;
  }
  // Stops the test on failure, because the lines below read the color out of the optional.
  ASSERT_TRUE(got.has_value());
  const auto& b = *row.bytes;
  EXPECT_EQ(*got, Color::FromBytes(b[0], b[1], b[2], b[3]));
  EXPECT_EQ(got->R8(), b[0]);
  EXPECT_EQ(got->G8(), b[1]);
  EXPECT_EQ(got->B8(), b[2]);
  EXPECT_EQ(got->A8(), b[3]);
}

using Bytes = std::array<int, 4>;
// Six digits leave alpha at 255; eight digits carry it last. Several bad rows have the right
// length, so a length check alone would let them through: "#FF 800" and "#-F8000" hide a space and
// a sign that common number parsers accept, and others spoil only the last digit.
INSTANTIATE_TEST_SUITE_P(Table, ColorFromHex,
                         testing::Values(HexCase{"#FF8000", Bytes{255, 128, 0, 255}},     //
                                         HexCase{"#ff8000", Bytes{255, 128, 0, 255}},     //
                                         HexCase{"#Ab12cD", Bytes{0xAB, 0x12, 0xCD, 255}},
                                         HexCase{"#00000000", Bytes{0, 0, 0, 0}},         //
                                         HexCase{"#FFFFFFFF", Bytes{255, 255, 255, 255}},
                                         HexCase{"#10203040", Bytes{0x10, 0x20, 0x30, 0x40}},
                                         HexCase{"", std::nullopt},                       //
                                         HexCase{"#", std::nullopt},                      //
                                         HexCase{"FF8000", std::nullopt},                 // no hash
                                         HexCase{"FF800000", std::nullopt},               //
                                         HexCase{"#FFF", std::nullopt},                   // short form
                                         HexCase{"#FF800", std::nullopt},                 //
                                         HexCase{"#FF80000", std::nullopt},               // 7 digits
                                         HexCase{"#FF8000000", std::nullopt},             // 9 digits
                                         HexCase{"#GG8000", std::nullopt},                //
                                         HexCase{"#FF800G", std::nullopt},                // bad last digit
                                         HexCase{"#FF80000G", std::nullopt},              //
                                         HexCase{"#FF 800", std::nullopt},                //
                                         HexCase{" #FF8000", std::nullopt},               //
                                         HexCase{"#-F8000", std::nullopt},                //
                                         HexCase{"##FF8000", std::nullopt}));

TEST(Color, ToHexWritesEveryChannelAndReadsBack) {
  // The 1 checks zero padding, since it must come out as "01". Alpha is written even when it is
  // 255, as White shows.
  const Color c = Color::FromBytes(1, 0xAB, 0x80, 0x7F);
  EXPECT_EQ(c.ToHex(), "#01AB807F");
  EXPECT_EQ(Color::FromHex(c.ToHex()), c);
  EXPECT_EQ(Color::White().ToHex(), "#FFFFFFFF");
  EXPECT_EQ(Color::Clear().ToHex(), "#00000000");
}

TEST(Color, BytesClampComponentsOutsideTheUnitRange) {
  const Color c{-0.5f, 2.0f, 0.5f, 1.0f};
  EXPECT_EQ(c.R8(), 0);
  EXPECT_EQ(c.G8(), 255);
  // 0.5 * 255 is 127.5, which rounds up to 128; cutting off the fraction would give 127.
  EXPECT_EQ(c.B8(), 128);
}

}  // namespace
