#pragma once
// RecordReader: turns a JSON object tree into a record, member by member, with the lenient rules the
// saved formats have always been read with.
//
//   std::shared_ptr<LifesData> LifesData::Read(const RecordReader& r) {
//     auto data = std::make_shared<LifesData>();
//     data->remainingTime = r.Single("remainingTime", data->remainingTime);   // absent: kept
//     data->_lifesCount = r.Int32("LivesCount", 0);
//     return data;
//   }
//
// Rules:
// - A member is found by its name, ignoring ASCII case when no member has the exact name (so the
//   parameters of constructor-built records match too); of several, the last in the text wins.
//   "$type" and members the record does not ask for are never looked at. An absent member gives the
//   fallback, which is the record's construction value.
// - int32: an integer in range; a fraction rounds to the nearest, an exact half to the even one; a
//   text parses as an integer. bool: a truth value; a number is true when not zero; a text "true" or
//   "false". float: any number; a text parses. string: a text; a number or truth value as its text;
//   null gives no text. Lists: an array, null reading as empty; null elements of a list of objects
//   are left out.
// - Anything else (null for a number, a truth value for a number, an object for a text, an integer
//   out of range) throws platform::FormatException (OverflowException for the range) whose message
//   names the member's path, e.g. "player_lifes/LivesCount: expected an integer, got string "x"".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace game::storage {

class RecordReader {
 public:
  // Throws platform::FormatException when the value is not an object.
  RecordReader(const platform::json::Json& object, std::string path);

  const platform::json::Json* Find(std::string_view name) const;
  const std::string& Path() const { return _path; }
  std::string MemberPath(std::string_view name) const;

  int32_t Int32(std::string_view name, int32_t fallback) const;
  bool Bool(std::string_view name, bool fallback) const;
  float Single(std::string_view name, float fallback) const;
  std::string String(std::string_view name, std::string fallback) const;
  std::optional<std::string> NullableString(std::string_view name, std::optional<std::string> fallback) const;
  std::vector<int32_t> Int32List(std::string_view name, std::vector<int32_t> fallback) const;

  // The elements of an array of objects, each read by `read` from its own reader; null elements are
  // left out. An absent member gives the fallback; null gives an empty list.
  template <typename T, typename Read>
  std::vector<T> ObjectList(std::string_view name, std::vector<T> fallback, Read read) const;

  // Conversions of single values, for maps whose values are not records.
  static int32_t ToInt32(const platform::json::Json& value, const std::string& path);
  static bool ToBool(const platform::json::Json& value, const std::string& path);
  static float ToSingle(const platform::json::Json& value, const std::string& path);
  // std::nullopt for null.
  static std::optional<std::string> ToString(const platform::json::Json& value, const std::string& path);
  [[noreturn]] static void Fail(const std::string& path, std::string_view expected, const platform::json::Json& got);

 private:
  const platform::json::Json& _object;
  std::string _path;
};

template <typename T, typename Read>
std::vector<T> RecordReader::ObjectList(std::string_view name, std::vector<T> fallback, Read read) const {
  const platform::json::Json* value = Find(name);
  if (!value) return fallback;
  std::vector<T> out;
  if (value->is_null()) return out;
  const std::string path = MemberPath(name);
  if (!value->is_array()) Fail(path, "an array", *value);
  for (size_t i = 0; i < value->size(); ++i) {
    const auto& element = (*value)[i];
    if (element.is_null()) continue;
    out.push_back(read(RecordReader(element, path + "/" + std::to_string(i))));
  }
  return out;
}

}  // namespace game::storage
