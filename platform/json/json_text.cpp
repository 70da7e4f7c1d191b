#include "platform/json/json_text.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "platform/json/json_error.h"

namespace platform::json {

namespace {

// Follows the parser's events to learn where it is, and remembers the first member name that
// appears twice in one object. The parser itself keeps only the last of the two.
class DuplicateFinder {
 public:
  bool operator()(int /*depth*/, Json::parse_event_t event, const Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        _frames.push_back(Frame{event == Json::parse_event_t::array_start, NextPath(), 0, {}, {}});
        break;
      case Json::parse_event_t::object_end:
      case Json::parse_event_t::array_end:
        if (!_frames.empty()) _frames.pop_back();
        break;
      case Json::parse_event_t::key:
        if (!_frames.empty()) Key(parsed.get_ref<const std::string&>());
        break;
      case Json::parse_event_t::value:
        if (!_frames.empty() && _frames.back().isArray) ++_frames.back().count;
        break;
    }
    return true;
  }

  const std::optional<std::pair<std::string, std::string>>& Duplicate() const { return _duplicate; }

 private:
  struct Frame {
    bool isArray;
    std::string path;
    size_t count;         // elements seen so far, for arrays
    std::string lastKey;  // the member whose value comes next, for objects
    std::set<std::string> keys;
  };

  // The path of the container that starts now, counted as an element of its parent.
  std::string NextPath() {
    if (_frames.empty()) return "/";
    Frame& parent = _frames.back();
    if (parent.isArray) return JoinIndex(parent.path, parent.count++);
    return JoinMember(parent.path, parent.lastKey);
  }

  void Key(const std::string& key) {
    Frame& frame = _frames.back();
    frame.lastKey = key;
    if (!frame.keys.insert(key).second && !_duplicate) _duplicate.emplace(frame.path, key);
  }

  std::vector<Frame> _frames;
  std::optional<std::pair<std::string, std::string>> _duplicate;  // object path, member name
};

// The parser's messages start with an internal tag ("[json.exception.parse_error.101] ") that
// tells a content author nothing.
std::string WithoutTag(const char* what) {
  std::string text(what);
  if (!text.empty() && text[0] == '[') {
    const auto close = text.find("] ");
    if (close != std::string::npos) text.erase(0, close + 2);
  }
  return text;
}

}  // namespace

Json ParseText(std::string_view text, const std::string& source) {
  DuplicateFinder finder;
  Json result;
  try {
    result = Json::parse(
        text.begin(), text.end(),
        [&finder](int depth, Json::parse_event_t event, Json& parsed) { return finder(depth, event, parsed); },
        /*allow_exceptions=*/true, /*ignore_comments=*/false);
  } catch (const Json::parse_error& e) {
    throw JsonError(source, "/", WithoutTag(e.what()));
  }
  if (const auto& duplicate = finder.Duplicate()) {
    throw JsonError(source, duplicate->first, "member '" + duplicate->second + "' appears more than once");
  }
  return result;
}

Json LoadFile(const std::filesystem::path& file) { return LoadFile(file, file.string()); }

Json LoadFile(const std::filesystem::path& file, const std::string& source) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) throw JsonError(source, "/", "cannot read the file: it is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw JsonError(source, "/", std::string("cannot read the file: ") + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw JsonError(source, "/", "cannot read the file: read failed");
  return ParseText(text.str(), source);
}

std::string DumpIndented(const Json& value) { return value.dump(2, ' ', false, Json::error_handler_t::replace); }

std::string DumpCompact(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform::json
