#pragma once
// JSON text in and out.
//
//   Json settings = LoadFile(contentDir / "settings/gameplay.json", "content/settings/gameplay.json");
//   Json doc = ParseText(prefs.GetString("data"), "prefs:data");
//   prefs.SetString("data", DumpIndented(doc));
//
// Parsing is strict JSON (no comments, no trailing commas; a leading UTF-8 byte order mark is
// skipped). A member name written twice in one object is an error too, because the second would
// silently win. Every failure throws JsonError "<source>: <path>: <reason>": syntax errors report the
// path "/" and the parser's message with line and column; a file that cannot be read reports why.
//
// Dumping keeps member order. Bytes that are not valid UTF-8 are written as U+FFFD rather than
// failing, so a stray byte in one text never stops a save.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/json/json.h"

namespace platform::json {

Json ParseText(std::string_view text, const std::string& source);
// The source in errors is the file's path as given.
Json LoadFile(const std::filesystem::path& file);
Json LoadFile(const std::filesystem::path& file, const std::string& source);

std::string DumpIndented(const Json& value);  // two spaces, one member or element per line
std::string DumpCompact(const Json& value);   // no spaces at all

}  // namespace platform::json
