/*
 * Checks the conversion between enum values and text in both directions. Writing uses the
 * enumerator's name and falls back to the decimal number; reading accepts either form and reports
 * failure with an empty optional. The two enums cover gaps, a negative value, the upper limit of
 * the name search and a narrow underlying type.
 */
#include "game/core/utils/enum_names.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace game {
namespace {

// Last and Beyond sit on both sides of the name limit: 511 still reads as "Last", while 512 has an
// enumerator and yet reads as "512".
enum class Booster { Hint, Magnet, Compass = 7, Last = 511, Beyond = 512, Minus = -3 };
enum Small : uint8_t { Zero, One, Top = 255 };

TEST(EnumNames, ValuesReadByNameAndUnnamedOnesByNumber) {
  struct Case {
    Booster value;
    const char* text;
  };
  const Case cases[] = {
      {Booster::Hint, "Hint"},
      {Booster::Magnet, "Magnet"},
      {Booster::Compass, "Compass"},
      {Booster::Last, "Last"},
      {Booster::Minus, "Minus"},
      {static_cast<Booster>(5), "5"},
      {Booster::Beyond, "512"},  // past kEnumNameMax: no name can be found
  };
  for (const auto& c : cases) EXPECT_EQ(EnumText(c.value), c.text);
  // EnumName has no fallback to the number, unlike EnumText, which gives "5" for the same value.
  EXPECT_EQ(EnumName(static_cast<Booster>(5)), std::nullopt);
  EXPECT_EQ(EnumText(Top), "Top");
  EXPECT_EQ(EnumText(static_cast<Small>(9)), "9");
}

TEST(EnumNames, ParsingTakesExactNamesAndDecimalTexts) {
  struct Case {
    const char* text;
    std::optional<Booster> parsed;
  };
  const Case cases[] = {
      {"Magnet", Booster::Magnet},
      {"Compass", Booster::Compass},
      {"magnet", std::nullopt},  // case-sensitive
      {" Magnet", std::nullopt},
      {"1", Booster::Magnet},
      {"+7", Booster::Compass},
      {"-3", Booster::Minus},
      {"5", static_cast<Booster>(5)},  // a number without a name is still a value
      {"", std::nullopt},
      {"+-3", std::nullopt},
      {"1x", std::nullopt},
      {"99999999999", std::nullopt},  // beyond int
  };
  for (const auto& c : cases) EXPECT_EQ(EnumParse<Booster>(c.text), c.parsed) << "'" << c.text << "'";
  // 256 does not fit uint8_t; it has to be refused rather than wrap round to 0, which would be
  // Zero.
  EXPECT_EQ(EnumParse<Small>("256"), std::nullopt);
  EXPECT_EQ(EnumParse<Small>("One"), One);
}

}  // namespace
}  // namespace game
