/*
 * Looks up members of a parsed JSON object and converts each one found to a C++ value, or throws a
 * format error. The named getters call Find, give the fallback when it returns nullptr, and
 * otherwise pass the value and its MemberPath to a static conversion, which can also be called
 * without a reader. The reader keeps a reference to the object, not a copy, so the JSON tree must
 * outlive the reader and the pointers Find returns.
 */
#include "game/core/storage/serialization/record_reader.h"

#include <algorithm>

#include "game/core/storage/serialization/number_conversions.h"
#include "game/core/storage/serialization/storage_exceptions.h"
#include "platform/base/exceptions.h"
#include "platform/json/type_tag.h"
#include "platform/json/value_reader.h"

namespace game::storage {

using platform::json::Json;

namespace {

// The sizes are compared first because std::equal reads as many characters of b as a has. Only A
// to Z are folded, so any other byte, such as part of a UTF-8 letter, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The value in a short form for messages: texts are cut so a huge stored text stays out of the log.
std::string Shown(const Json& value) {
  // The replace handler matters: the default one throws on invalid UTF-8, and that exception would
  // hide the error being reported.
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  // The result stays within 40 bytes: a text of 41 is cut to 37 plus three dots, one of 40 is kept
  // whole.
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return text;
}

// Rethrows a number error with the member's path in front.
template <typename F>
auto WithPath(const std::string& path, F convert) {
  // OverflowException derives from FormatException, so its handler must come first; with the order
  // swapped, a range error would leave here as a plain FormatException.
  try {
    return convert();
  } catch (const OverflowException& e) {
    throw OverflowException(path + ": " + e.what());
  } catch (const platform::FormatException& e) {
    throw platform::FormatException(path + ": " + e.what());
  }
}

}  // namespace

// The check uses _path because the parameter has already been moved from when the body runs.
RecordReader::RecordReader(const Json& object, std::string path) : _object(object), _path(std::move(path)) {
  if (!object.is_object()) Fail(_path, "an object", object);
}

// An empty path stands for the root, so "lives" stays "lives" there, while under "player" it
// becomes "player/lives".
std::string RecordReader::MemberPath(std::string_view name) const {
  return _path.empty() ? std::string(name) : _path + "/" + std::string(name);
}

// The loop has no early exit, because a later match replaces an earlier one and an exact name may
// still follow a loose one. A member holding JSON null is found and gives a valid pointer; nullptr
// means absent.
const Json* RecordReader::Find(std::string_view name) const {
  const Json* exact = nullptr;
  const Json* loose = nullptr;
  for (const auto& [member, value] : _object.items()) {
    if (member == platform::json::kTypeMember) continue;
    if (member == name) exact = &value;
    if (EqualsIgnoringCase(member, name)) loose = &value;
  }
  return exact ? exact : loose;
}

// The value itself is added only for scalars; for arrays and objects the kind has to do, and for
// null there is nothing more to show.
void RecordReader::Fail(const std::string& path, std::string_view expected, const Json& got) {
  throw platform::FormatException(path + ": expected " + std::string(expected) + ", got " +
                                  platform::json::KindName(got) + (got.is_primitive() && !got.is_null() ? " " + Shown(got) : ""));
}

int32_t RecordReader::ToInt32(const Json& value, const std::string& path) {
  return WithPath(path, [&]() -> int32_t {
    // The JSON library counts unsigned numbers as integers too, hence the second test. Without it
    // 18446744073709551615 would be read as the int64 -1 and pass the range check.
    if (value.is_number_integer() && !value.is_number_unsigned()) return storage::ToInt32(value.get<int64_t>());
    if (value.is_number_unsigned()) return storage::ToInt32(value.get<uint64_t>());
    if (value.is_number_float()) return storage::ToInt32(value.get<double>());
    if (value.is_string()) return ParseInt32(value.get_ref<const std::string&>());
    Fail(path, "an integer", value);
  });
}

// Numbers are compared as doubles and not rounded first, so 0.5 is true and -0.0 is false.
bool RecordReader::ToBool(const Json& value, const std::string& path) {
  return WithPath(path, [&]() -> bool {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0.0;
    if (value.is_string()) return ParseBoolean(value.get_ref<const std::string&>());
    Fail(path, "a truth value", value);
  });
}

// Integers take the same way through double as fractions do. A number too large for a float
// becomes infinite here instead of throwing.
float RecordReader::ToSingle(const Json& value, const std::string& path) {
  return WithPath(path, [&]() -> float {
    if (value.is_number()) return SingleFromDouble(value.get<double>());
    if (value.is_string()) return ParseSingle(value.get_ref<const std::string&>());
    Fail(path, "a number", value);
  });
}

// Fractional and whole numbers part ways here: a stored 5.0 gives "5.0", a stored 5 gives "5".
// Arrays and objects match no test and end in Fail.
std::optional<std::string> RecordReader::ToString(const Json& value, const std::string& path) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return BooleanText(value.get<bool>());
  if (value.is_number_float()) return DoubleText(value.get<double>());
  if (value.is_number()) return value.dump();
  Fail(path, "a text", value);
}

// The fallback covers an absent member only. A member that is present but null reaches the
// conversion and throws; Bool and Single behave the same.
int32_t RecordReader::Int32(std::string_view name, int32_t fallback) const {
  const Json* value = Find(name);
  return value ? ToInt32(*value, MemberPath(name)) : fallback;
}

bool RecordReader::Bool(std::string_view name, bool fallback) const {
  const Json* value = Find(name);
  return value ? ToBool(*value, MemberPath(name)) : fallback;
}

float RecordReader::Single(std::string_view name, float fallback) const {
  const Json* value = Find(name);
  return value ? ToSingle(*value, MemberPath(name)) : fallback;
}

// Null and absent differ: null gives an empty string, absent gives the fallback.
std::string RecordReader::String(std::string_view name, std::string fallback) const {
  const Json* value = Find(name);
  if (!value) return fallback;
  return ToString(*value, MemberPath(name)).value_or(std::string());
}

// A stored null stays std::nullopt even when the fallback holds a text.
std::optional<std::string> RecordReader::NullableString(std::string_view name,
                                                        std::optional<std::string> fallback) const {
  const Json* value = Find(name);
  return value ? ToString(*value, MemberPath(name)) : fallback;
}

// Null gives an empty list, not the fallback. A null element is not skipped as in ObjectList: it
// goes to ToInt32 and throws, as does any other bad element, so no partial list is returned.
std::vector<int32_t> RecordReader::Int32List(std::string_view name, std::vector<int32_t> fallback) const {
  const Json* value = Find(name);
  if (!value) return fallback;
  std::vector<int32_t> out;
  if (value->is_null()) return out;
  const std::string path = MemberPath(name);
  if (!value->is_array()) Fail(path, "an array", *value);
  out.reserve(value->size());
  for (size_t i = 0; i < value->size(); ++i) out.push_back(ToInt32((*value)[i], path + "/" + std::to_string(i)));
  return out;
}

}  // namespace game::storage
