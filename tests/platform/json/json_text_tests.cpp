/*
 * Checks the way from JSON text or a file to a Json document and back to text. Failures arrive as
 * JsonError, whose message joins source, path and reason, as in "src: /x: reason", with "/"
 * standing for the root. Syntax errors are reported at the root with a line and column, while a
 * repeated member is reported at the object that holds it. Small helpers turn the exception into
 * its message, so that the tables can compare plain strings.
 */
#include "platform/json/json_text.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "platform/json/json_error.h"

namespace platform::json {
namespace {

// Only JsonError is caught; another type of exception escapes and fails the test.
std::string ParseError(std::string_view text, const std::string& source = "content/settings/gameplay.json") {
  try {
    ParseText(text, source);
  } catch (const JsonError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ParseText, SyntaxErrorsNameTheSourceTheRootPathAndTheLineAndColumn) {
  // Columns count from 1 and point at the offending character: in {"a": 1,} the closing brace is
  // the ninth. Text that ends too early points just past its end, so "[1, 2", five characters
  // long, gives column 6.
  const struct {
    const char* text;
    const char* start;  // the message begins with this
  } cases[] = {
      {"", "content/settings/gameplay.json: /: parse error at line 1, column 1: "},
      {"{\"a\": 1,}", "content/settings/gameplay.json: /: parse error at line 1, column 9: "},
      {"{\n  \"a\": 1,\n  \"b\": [1, 2\n}", "content/settings/gameplay.json: /: parse error at line 4, column 1: "},
      {"[1, 2", "content/settings/gameplay.json: /: parse error at line 1, column 6: "},
      {"// comments are not JSON\n{}", "content/settings/gameplay.json: /: parse error at line 1, column 1: "},
      {"{} {}", "content/settings/gameplay.json: /: parse error at line 1, column 4: "},
      {"{\"a\": \"\xFF\"}", "content/settings/gameplay.json: /: parse error at line 1, column 8: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string message = ParseError(c.text);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. What follows the position is left open.
    EXPECT_EQ(message.rfind(c.start, 0), 0u) << message;
    // The JSON library's own exception tag must not leak into the message.
    EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
  }
}

TEST(ParseText, AMemberWrittenTwiceIsAnErrorAtTheObjectThatHoldsIt) {
  // Paths are JSON Pointers: array elements appear by index from 0, and a "/" inside a name is
  // written "~1", so "a/b" becomes /a~1b. The quoted member name stays unescaped. The last row
  // repeats "n" in different objects, which is allowed.
  const struct {
    const char* text;
    const char* message;  // empty when the text is fine
  } cases[] = {
      {R"({"a": 1, "a": 2})", "src: /: member 'a' appears more than once"},
      {R"({"x": {"b": 1, "c": 2, "b": 3}})", "src: /x: member 'b' appears more than once"},
      {R"({"items": [{"n": 1}, {"m": 1, "n": 1, "n": 2}]})", "src: /items/1: member 'n' appears more than once"},
      {R"([[1, 2], ["s", {"k": 1}, {"k": 2, "k": 3}]])", "src: /1/2: member 'k' appears more than once"},
      {R"({"a/b": {"~": [], "~": []}})", "src: /a~1b: member '~' appears more than once"},
      {R"({"a": {"n": 1}, "b": {"n": 1}, "n": [{"n": 1}, {"n": 2}]})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    if (*c.message == '\0') {
      EXPECT_NO_THROW(ParseText(c.text, "src"));
    } else {
      EXPECT_EQ(ParseError(c.text, "src"), c.message);
    }
  }
}

TEST(ParseText, KeepsMemberOrderAndSkipsAByteOrderMark) {
  // The text opens with the three bytes of the UTF-8 byte order mark. A document that sorted its
  // members would put "a" before "z" and fail the comparison.
  const Json doc = ParseText("\xEF\xBB\xBF{\"z\": 1, \"a\": {\"y\": true, \"b\": null}, \"m\": [3, 1]}", "src");
  EXPECT_EQ(DumpCompact(doc), R"({"z":1,"a":{"y":true,"b":null},"m":[3,1]})");
}

TEST(ParseText, ErrorsAreFormatExceptionsWithTheirPartsApart) {
  try {
    ParseText(R"({"a": 1, "a": 1})", "prefs:data");
    FAIL() << "expected an error";
  } catch (const platform::FormatException& e) {
    // Caught by its base type, as a caller unaware of JsonError would do, and then cast to reach
    // the separate parts.
    const auto* error = dynamic_cast<const JsonError*>(&e);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->Source(), "prefs:data");
    EXPECT_EQ(error->Path(), "/");
    EXPECT_EQ(error->Reason(), "member 'a' appears more than once");
  }
}

// Gives each test a fresh temporary folder and deletes it afterwards with all that was written
// there.
class LoadFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "hideaway-json-XXXXXX").string();
    // mkdtemp replaces the X's in the buffer itself, so `pattern` holds the real folder name only
    // after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path Write(const char* name, const std::string& text) {
    const auto file = folder / name;
    // The unnamed stream closes at the end of this statement, so the contents are on file before
    // anyone loads them. Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  static std::string LoadError(const std::filesystem::path& file, const std::string& source) {
    try {
      LoadFile(file, source);
    } catch (const JsonError& e) {
      return e.what();
    }
    return "(no error)";
  }

  std::filesystem::path folder;
};

TEST_F(LoadFileTest, ReadsAFileAndNamesItByItsPathUnlessASourceIsGiven) {
  const auto good = Write("good.json", "{\"RedZoneTime\": 30}");
  EXPECT_EQ(LoadFile(good)["RedZoneTime"], 30);

  const auto bad = Write("bad.json", "{\"RedZoneTime\": }");
  try {
    LoadFile(bad);
    FAIL() << "expected an error";
  } catch (const JsonError& e) {
    EXPECT_EQ(e.Source(), bad.string());
  }
  EXPECT_EQ(LoadError(bad, "content/settings/gameplay.json").rfind("content/settings/gameplay.json: /: parse error", 0),
            0u);
}

TEST_F(LoadFileTest, AFileThatCannotBeReadIsAnErrorSayingWhy) {
  EXPECT_EQ(LoadError(folder / "missing.json", "content/missing.json"),
            "content/missing.json: /: cannot read the file: No such file or directory");
  EXPECT_EQ(LoadError(folder, "content/settings"), "content/settings: /: cannot read the file: it is a folder");
  // An empty file can be read, so it fails later, in the parser, and gets a line and column.
  const std::string empty = LoadError(Write("empty.json", ""), "content/empty.json");
  EXPECT_EQ(empty.rfind("content/empty.json: /: parse error at line 1, column 1", 0), 0u) << empty;
}

TEST(Dump, IndentedUsesTwoSpacesAndCompactUsesNone) {
  const Json doc = ParseText(R"({"player_lifes": {"remainingTime": 0.5, "LivesCount": 5}, "list": [1, "two"], "none": null})", "src");
  EXPECT_EQ(DumpIndented(doc),
            "{\n"
            "  \"player_lifes\": {\n"
            "    \"remainingTime\": 0.5,\n"
            "    \"LivesCount\": 5\n"
            "  },\n"
            "  \"list\": [\n"
            "    1,\n"
            "    \"two\"\n"
            "  ],\n"
            "  \"none\": null\n"
            "}");
  EXPECT_EQ(DumpCompact(doc), R"({"player_lifes":{"remainingTime":0.5,"LivesCount":5},"list":[1,"two"],"none":null})");
}

TEST(Dump, BytesThatAreNotUtf8AreReplacedInsteadOfFailingTheDump) {
  // Built directly, because ParseText rejects a 0xFF byte. That byte is never valid in UTF-8, and
  // the dump writes U+FFFD, the bytes EF BF BD, in its place.
  const Json doc = {{"name", std::string("bad \xFF byte")}};
  EXPECT_EQ(DumpCompact(doc), "{\"name\":\"bad \xEF\xBF\xBD byte\"}");
  EXPECT_NO_THROW(DumpIndented(doc));
}

}  // namespace
}  // namespace platform::json
