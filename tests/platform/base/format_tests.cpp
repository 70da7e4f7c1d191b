/*
 * Pins down the text that Format builds from a pattern and its arguments. A table of patterns runs
 * through one parameterized test with the fixed arguments "a" and "b", and shows which braces are
 * replaced, which collapse and which stay as written. Separate tests cover a call without
 * arguments, the text that each kind of value turns into, and an argument that contains braces
 * itself. A malformed pattern is expected back as plain text, not as an exception.
 */
#include "platform/base/format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using platform::Format;

struct PatternCase {
  const char* pattern;
  const char* expected;  // after Format(pattern, "a", "b")
};

class FormatPattern : public testing::TestWithParam<PatternCase> {};

TEST_P(FormatPattern, FillsPlaceholdersAndLeavesEverythingElseAsWritten) {
  const auto& row = GetParam();
  std::string out;
  EXPECT_NO_THROW(out = Format(row.pattern, "a", "b"));
  // out is a std::string, so this compares the characters and not the address held in expected.
  EXPECT_EQ(out, row.expected);
}

// Doubled braces pair up from the left: in "{{{0}}}" the first two give "{", then "{0}" gives "a",
// and the last two give "}". In "{1{0}" the first brace never closes, so "{1" stays as text and
// the placeholder after it is still filled, which gives "{1a". The long run of nines is larger
// than a 64-bit integer can hold, so reading the index must not wrap round to a valid one.
INSTANTIATE_TEST_SUITE_P(Format, FormatPattern,
                         testing::Values(PatternCase{"", ""},                              //
                                         PatternCase{"plain text", "plain text"},          //
                                         PatternCase{"{0}", "a"},                          //
                                         PatternCase{"{0} of {1}", "a of b"},              //
                                         PatternCase{"{1}{0}", "ba"},                      //
                                         PatternCase{"{0}-{0}-{0}", "a-a-a"},              //
                                         PatternCase{"{2}", "{2}"},                        // missing index
                                         PatternCase{"{0} {9}", "a {9}"},                  //
                                         PatternCase{"{{0}}", "{0}"},                      // escaped braces
                                         PatternCase{"{{{0}}}", "{a}"},                    //
                                         PatternCase{"{{", "{"},                           //
                                         PatternCase{"}}", "}"},                           //
                                         PatternCase{"{", "{"},                            // bad ones stay
                                         PatternCase{"}", "}"},                            //
                                         PatternCase{"{}", "{}"},                          //
                                         PatternCase{"{0", "{0"},                          //
                                         PatternCase{"0}", "0}"},                          //
                                         PatternCase{"{x}", "{x}"},                        //
                                         PatternCase{"{ 0}", "{ 0}"},                      //
                                         PatternCase{"{0 }", "{0 }"},                      //
                                         PatternCase{"{-1}", "{-1}"},                      //
                                         PatternCase{"{+0}", "{+0}"},                      //
                                         PatternCase{"{0:N2}", "{0:N2}"},                  //
                                         PatternCase{"{1{0}", "{1a"},                      //
                                         PatternCase{"{99999999999999999999999}", "{99999999999999999999999}"},
                                         PatternCase{"{0}}", "a}"},                        //
                                         PatternCase{"end {", "end {"},                    //
                                         PatternCase{"h\xC3\xA9 {0}", "h\xC3\xA9 a"}));    // UTF-8 passes

// With no arguments even index 0 is out of range, so the rule is the same as for "{2}" with two
// arguments.
TEST(Format, WithNoArgumentsEveryPlaceholderStays) { EXPECT_EQ(Format("{0} and {1}"), "{0} and {1}"); }

TEST(Format, ValuesTakeTheirInvariantText) {
  struct Case {
    // Held by value, so the text outlives the Format call that made it.
    std::string actual;
    const char* expected;
  };
  // Floating-point values are expected as the shortest digits that read back to the same value in
  // their own type: 0.1f gives "0.1", not the longer digits it would show after widening to
  // double. A uint8_t prints as a number while a char prints as a character, and a null C string
  // counts as empty text.
  const Case cases[] = {
      {Format("{0}", 1.5f), "1.5"},
      {Format("{0}", 100.0f), "100"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 1.5), "1.5"},
      {Format("{0}", 100.0), "100"},
      {Format("{0}", 0.1), "0.1"},
      {Format("{0}", -2.25), "-2.25"},
      {Format("{0}", 0.0f), "0"},
      {Format("{0}", 1.0f / 3.0f), "0.33333334"},
      {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
      {Format("{0}", std::numeric_limits<float>::infinity()), "Infinity"},
      {Format("{0}", -std::numeric_limits<double>::infinity()), "-Infinity"},
      {Format("{0}", true), "True"},
      {Format("{0}", false), "False"},
      {Format("{0}", 42), "42"},
      {Format("{0}", -7), "-7"},
      {Format("{0}", int64_t{9000000000}), "9000000000"},
      {Format("{0}", uint8_t{200}), "200"},
      {Format("{0}", 'x'), "x"},
      {Format("{0}", std::string("str")), "str"},
      {Format("{0}", std::string_view("view")), "view"},
      {Format("{0}", static_cast<const char*>(nullptr)), ""},
      {Format("{0}/{1} {2}", 3, 10, true), "3/10 True"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(Format, AnArgumentThatLooksLikeAPlaceholderIsNotExpandedAgain) {
  // The pattern is filled in one pass. Scanning the result again would turn the inserted "{1}"
  // into "b" and give "b b".
  EXPECT_EQ(Format("{0} {1}", "{1}", "b"), "{1} b");
}

}  // namespace
