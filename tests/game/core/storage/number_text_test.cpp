// How numbers are written and read back: floats keep their own shortest text (the JSON library would
// write the float's double value, with digits the float never had), and the layout of a written text.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "game/core/storage/serialization/json_text_writer.h"
#include "game/core/storage/serialization/number_conversions.h"
#include "platform/base/exceptions.h"

namespace game::storage {
namespace {

// Checks how numbers become text and come back, then how JsonTextWriter lays that text out. A
// value table fixes the exact text SingleText gives for chosen floats, and a seeded random run
// sends raw float bits through SingleText and ParseSingle to show that none are lost. The
// conversion tests separate ToInt32 and ParseInt32, which throw outside the int32 range, from
// SaturatingToInt32, which clamps. The writer tests issue calls in document order and compare the
// whole result of Take.
struct FloatCase {
  float value;
  const char* text;
};

class SingleTextTable : public ::testing::TestWithParam<FloatCase> {};

// The comparison is between texts, so NaN and negative zero can sit in the table, though NaN never
// equals itself as a number.
TEST_P(SingleTextTable, AFloatIsWrittenAsItsShortestRoundTripText) {
  EXPECT_EQ(SingleText(GetParam().value), GetParam().text);
}

// The rows pin where the exponent form starts: 123456789.0f is written out in full, while 1e9f
// gets an exponent; on the small side 0.0001 stays plain and 0.00001 becomes 1e-05.
INSTANTIATE_TEST_SUITE_P(Table, SingleTextTable,
                         ::testing::Values(FloatCase{1723456768.0f, "1.7234568e+09"},  // a Unix time of 2024
                                           FloatCase{0.0f, "0.0"}, FloatCase{-0.0f, "-0.0"}, FloatCase{5.0f, "5.0"},
                                           FloatCase{-60.0f, "-60.0"}, FloatCase{100.0f, "100.0"},
                                           FloatCase{0.5f, "0.5"}, FloatCase{1.5f, "1.5"}, FloatCase{0.1f, "0.1"},
                                           FloatCase{0.0001f, "0.0001"}, FloatCase{0.00001f, "1e-05"},
                                           FloatCase{123456789.0f, "123456790.0"},
                                           FloatCase{1e9f, "1e+09"}, FloatCase{43200.0f, "43200.0"},
                                           FloatCase{3.4028235e38f, "3.4028235e+38"},
                                           FloatCase{1.17549435e-38f, "1.1754944e-38"},
                                           FloatCase{std::numeric_limits<float>::quiet_NaN(), "NaN"},
                                           FloatCase{-std::numeric_limits<float>::infinity(), "-Infinity"}));

TEST(NumberText, DoublesUseTheSameRuleWithFifteenPlaces) {
  EXPECT_EQ(DoubleText(0.1), "0.1");
  EXPECT_EQ(DoubleText(2.0), "2.0");
  EXPECT_EQ(DoubleText(1e20), "1e+20");
  // Sixteen digits before the point are still written plainly, whereas 1e20 above has passed the
  // limit.
  EXPECT_EQ(DoubleText(1234567890123456.0), "1234567890123456.0");
  EXPECT_EQ(DoubleText(1723456768.0), "1723456768.0");  // the same time stamp as a double: no exponent
  EXPECT_EQ(DoubleText(1e-7), "1e-07");
}

TEST(NumberText, EveryFiniteFloatReadsBackExactlyFromItsText) {
  // The fixed seed gives the same bit patterns on every run, so a failure can be repeated.
  std::mt19937 random(20240601);
  for (int i = 0; i < 20000; ++i) {
    const uint32_t bits = static_cast<uint32_t>(random());
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // Random bits also form NaNs and infinities, which have no digits to round-trip.
    if (!std::isfinite(value)) continue;
    const std::string text = SingleText(value);
    const float back = ParseSingle(text);
    // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
    ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    // A point or an exponent keeps a whole float such as 5.0 from looking like an integer when the
    // text is read.
    ASSERT_TRUE(text.find('.') != std::string::npos || text.find('e') != std::string::npos) << text;
  }
}

TEST(NumberText, RoundingToInt32GoesToTheEvenNeighbourAndStopsAtTheRange) {
  EXPECT_EQ(ToInt32(0.5), 0);
  EXPECT_EQ(ToInt32(1.5), 2);
  EXPECT_EQ(ToInt32(2.5), 2);
  EXPECT_EQ(ToInt32(-1.5), -2);
  // Rounding comes before the range check: 2147483647.4 rounds down to the largest int32 and
  // passes, while 2147483647.5 goes to the even 2147483648 and throws.
  EXPECT_EQ(ToInt32(2147483647.4), 2147483647);
  EXPECT_EQ(ToInt32(-2147483648.5), -2147483648);
  EXPECT_THROW(ToInt32(2147483647.5), platform::FormatException);
  EXPECT_THROW(ToInt32(std::numeric_limits<double>::quiet_NaN()), platform::FormatException);
  EXPECT_THROW(ParseInt32("99999999999"), platform::FormatException);
  EXPECT_THROW(ParseInt32("1 2"), platform::FormatException);
  EXPECT_EQ(ParseInt32("-0042"), -42);
  // Writers of stored integers stop at the range instead.
  EXPECT_EQ(SaturatingToInt32(1e12), 2147483647);
  EXPECT_EQ(SaturatingToInt32(-1e12), -2147483647 - 1);
  EXPECT_EQ(SaturatingToInt32(2.5), 2);
  EXPECT_EQ(SaturatingToInt32(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(JsonTextWriter, WritesTwoSpacesPerLevelWithEmptyContainersOnOneLine) {
  JsonTextWriter w;
  w.BeginObject();
  w.Name("a");
  w.Int(1);
  w.Name("list");
  w.BeginArray();
  w.Single(0.5f);
  w.BeginObject();
  w.EndObject();
  w.EndArray();
  w.Name("none");
  w.BeginArray();
  w.EndArray();
  w.Name("text");
  w.String("quote \" and \\ and \n");
  w.Name("nan");
  // JSON has no literal for NaN, so it is written as a quoted text.
  w.Single(std::numeric_limits<float>::quiet_NaN());
  w.EndObject();
  EXPECT_EQ(w.Take(),
            "{\n  \"a\": 1,\n  \"list\": [\n    0.5,\n    {}\n  ],\n  \"none\": [],\n  \"text\": \"quote \\\" and \\\\ "
            "and \\n\",\n  \"nan\": \"NaN\"\n}");
}

TEST(JsonTextWriter, RefusesAMemberWithoutANameAndATextThatIsNotFinished) {
  JsonTextWriter w;
  w.BeginObject();
  // The object opened above stays open through all three refusals: a value without a name, a Take
  // before the end, and an array end that does not match.
  EXPECT_THROW(w.Int(1), platform::InvalidOperationException);
  EXPECT_THROW(w.Take(), platform::InvalidOperationException);
  EXPECT_THROW(w.EndArray(), platform::InvalidOperationException);
}

}  // namespace
}  // namespace game::storage
