#pragma once
// JsonError: bad JSON data, with where it is and what is wrong. The message always reads
// "<source>: <json path>: <reason>", for example
//   "content/settings/gameplay.json: /RedZoneTime: expected an integer, got string".
// The path is a JSON pointer ("/items/0/name"), "/" for the whole document.
//
// JsonLocation carries a source and a path while a value is read, so every error can name them.
//
//   JsonLocation at("content/levels/regular/03_pond_frog.json", "/");
//   JsonLocation item = at.Member("levelItems").Index(2);     // "/levelItems/2"
//   if (bad) item.Fail("collider needs at least 3 points");   // throws JsonError
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/exceptions.h"

namespace platform::json {

class JsonError : public platform::FormatException {
 public:
  JsonError(std::string source, std::string path, std::string reason);

  const std::string& Source() const { return _source; }
  const std::string& Path() const { return _path; }
  const std::string& Reason() const { return _reason; }

 private:
  std::string _source;
  std::string _path;
  std::string _reason;
};

// Joins JSON pointer paths. Member names are escaped as pointers require ("a/b" -> "a~1b").
std::string JoinMember(std::string_view path, std::string_view name);
std::string JoinIndex(std::string_view path, size_t index);

class JsonLocation {
 public:
  JsonLocation(std::string source, std::string path = "/") : _source(std::move(source)), _path(std::move(path)) {}

  JsonLocation Member(std::string_view name) const { return {_source, JoinMember(_path, name)}; }
  JsonLocation Index(size_t index) const { return {_source, JoinIndex(_path, index)}; }
  [[noreturn]] void Fail(std::string reason) const;

  const std::string& Source() const { return _source; }
  const std::string& Path() const { return _path; }

 private:
  std::string _source;
  std::string _path;
};

}  // namespace platform::json
