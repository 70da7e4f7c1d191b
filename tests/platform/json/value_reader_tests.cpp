/*
 * Checks how JSON values become colours, vectors and lists of them, and the exact wording of the
 * errors. The rows of a Case array go through Check, which parses the text, reads it at the
 * location "/c" of the source "src" and compares either the value or the message. An element's
 * index is added to the path, so an error inside an array points at the element that failed.
 */
#include "platform/json/value_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/json/json_text.h"

namespace platform::json {
namespace {

// One row: a JSON text with either the value it must give or the error it must raise. Rows that
// succeed leave the error empty.
template <typename T>
struct Case {
  const char* text;
  std::optional<T> expected;  // nothing when the text must fail
  const char* error;          // the message after "src: ", when it fails
};

// Runs one row both ways: a read that returns must have an expected value, and a JsonError must
// belong to a row without one.
template <typename T>
void Check(const Case<T>& c) {
  SCOPED_TRACE(c.text);
  // Parsing stays outside the try, so a row whose text is not valid JSON cannot pass as a row that
  // expects a read error.
  const Json value = ParseText(c.text, "src");
  try {
    const T read = ReadAs<T>(value, JsonLocation("src", "/c"));
    // The fatal assertion leaves the function here, which keeps the next line from dereferencing
    // an empty optional.
    ASSERT_TRUE(c.expected.has_value()) << "expected the error: " << c.error;
    EXPECT_EQ(read, *c.expected);
  } catch (const JsonError& e) {
    EXPECT_FALSE(c.expected.has_value()) << e.what();
    EXPECT_EQ(std::string(e.what()), std::string("src: ") + c.error);
  }
}

TEST(ReadValue, ColoursComeFromHexTextOrFromFourComponentsInZeroToOne) {
  const std::string forms = R"(a colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]))";
  // Six hex digits give an opaque colour, so "#FF0000" reads as (1, 0, 0, 1); eight digits carry
  // the alpha last, 0x80 in "#FFD84D80". Arrays are never scaled down from bytes: in [255, 0, 0,
  // 255] the first component already fails, at /c/0. A wrong length is reported for the array as a
  // whole, at /c.
  const Case<Color> cases[] = {
      {R"("#FF0000")", Color(1, 0, 0, 1), ""},
      {R"("#7E467A")", Color::FromBytes(0x7E, 0x46, 0x7A), ""},
      {R"("#ffd84d")", Color::FromBytes(0xFF, 0xD8, 0x4D), ""},
      {R"("#FFD84D80")", Color::FromBytes(0xFF, 0xD8, 0x4D, 0x80), ""},
      {"[0.5, 0.25, 1, 0]", Color(0.5f, 0.25f, 1.0f, 0.0f), ""},
      {"[0, 0, 0, 1]", Color::Black(), ""},
      {R"("#FFF")", std::nullopt, R"(/c: expected a colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), got "#FFF")"},
      {R"("red")", std::nullopt, R"(/c: expected a colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), got "red")"},
      {R"("#GG0000")", std::nullopt, R"(/c: expected a colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), got "#GG0000")"},
      {R"("FF0000")", std::nullopt, R"(/c: expected a colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), got "FF0000")"},
      {"[1, 0, 0]", std::nullopt, "/c: expected a colour [r, g, b, a], got an array of 3"},
      {"[1, 0, 0, 1, 1]", std::nullopt, "/c: expected a colour [r, g, b, a], got an array of 5"},
      {"[0, 1.5, 0, 1]", std::nullopt, "/c/1: colour component 1.5 is outside 0..1"},
      {"[0, 0, -0.1, 1]", std::nullopt, "/c/2: colour component -0.1 is outside 0..1"},
      {"[255, 0, 0, 255]", std::nullopt, "/c/0: colour component 255 is outside 0..1"},
      {R"([0, 0, 0, "1"])", std::nullopt, "/c/3: expected a number, got string"},
      {"16711680", std::nullopt, R"(/c: expected a colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), got integer)"},
  };
  for (const auto& c : cases) Check(c);
}

TEST(ReadValue, Vector2IsTwoNumbersAndVector3IsTwoOrThree) {
  const Case<Vector2> twos[] = {
      {"[1, 2]", Vector2(1, 2), ""},
      {"[-6.2, 2.5]", Vector2(-6.2f, 2.5f), ""},
      {"[1]", std::nullopt, "/c: expected a vector [x, y], got an array of 1"},
      {"[1, 2, 3]", std::nullopt, "/c: expected a vector [x, y], got an array of 3"},
      {R"("1, 2")", std::nullopt, "/c: expected a vector [x, y], got string"},
      {R"([1, "2"])", std::nullopt, "/c/1: expected a number, got string"},
      {R"({"x": 1, "y": 2})", std::nullopt, "/c: expected a vector [x, y], got object"},
  };
  for (const auto& c : twos) Check(c);

  // Two numbers leave z at 0, so [1, 2] becomes (1, 2, 0). A null third element is not the same as
  // an absent one: the length 3 is accepted and the error then comes from /c/2.
  const Case<Vector3> threes[] = {
      {"[1, 2]", Vector3(1, 2, 0), ""},
      {"[1, 2, 3]", Vector3(1, 2, 3), ""},
      {"[1, 2, 3, 4]", std::nullopt, "/c: expected a vector [x, y] or [x, y, z], got an array of 4"},
      {"[]", std::nullopt, "/c: expected a vector [x, y] or [x, y, z], got an array of 0"},
      {"[0, 0, null]", std::nullopt, "/c/2: expected a number, got null"},
  };
  for (const auto& c : threes) Check(c);
}

TEST(ReadValue, ListsOfColoursAndVectorsNameTheFailingElement) {
  // The list adds its index before the element is read, so "#12" in second place is reported at
  // /c/1 with the same message a single colour would give.
  const Case<std::vector<Color>> colours[] = {
      {R"(["#FFD84D", [0, 1, 0, 1]])", std::vector<Color>{Color::FromBytes(0xFF, 0xD8, 0x4D), Color(0, 1, 0, 1)}, ""},
      {R"(["#FFD84D", "#12"])", std::nullopt,
       R"(/c/1: expected a colour ("#RRGGBB", "#RRGGBBAA" or [r, g, b, a]), got "#12")"},
  };
  for (const auto& c : colours) Check(c);

  const Case<std::vector<Vector2>> points[] = {
      {"[[-0.4, -0.3], [0.4, -0.3], [0.3, 0.4]]", std::vector<Vector2>{{-0.4f, -0.3f}, {0.4f, -0.3f}, {0.3f, 0.4f}}, ""},
      {"[[-0.4, -0.3], [0.4]]", std::nullopt, "/c/1: expected a vector [x, y], got an array of 1"},
  };
  for (const auto& c : points) Check(c);
}

}  // namespace
}  // namespace platform::json
