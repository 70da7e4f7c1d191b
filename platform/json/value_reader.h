#pragma once
// ReadValue: converts one JSON value to a C++ type, or throws JsonError naming where it is.
//
//   JsonLocation at("content/settings/gameplay.json", "/itemColors");
//   auto colours = ReadAs<std::vector<platform::Color>>(doc["itemColors"], at);
//
// Accepted forms, and nothing else (wrong kinds fail with "expected <what>, got <kind>"):
// - bool: true or false.
// - int32_t, int64_t: an integer, or a number with no fraction (30.0); outside the type's range is
//   an error ("integer 3000000000 is out of range for int32").
// - float, double: any number; a double beyond the float range is an error for float.
// - std::string: a string.
// - platform::Color: "#RRGGBB", "#RRGGBBAA", or [r, g, b, a] with each component in 0..1.
// - platform::Vector2: [x, y]. platform::Vector3: [x, y] (z = 0) or [x, y, z].
// - std::vector<T> of any of these: an array; an element's errors carry its index ("/items/3").
// - Json: the value as it is.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/vector.h"
#include "platform/json/json.h"
#include "platform/json/json_error.h"

namespace platform::json {

// The kind of a value as errors name it: null, boolean, integer, number, string, array, object.
std::string KindName(const Json& value);
// "expected <what>, got <kind>"
std::string ExpectedGot(std::string_view what, const Json& value);

void ReadValue(const Json& value, const JsonLocation& at, bool& out);
void ReadValue(const Json& value, const JsonLocation& at, int32_t& out);
void ReadValue(const Json& value, const JsonLocation& at, int64_t& out);
void ReadValue(const Json& value, const JsonLocation& at, float& out);
void ReadValue(const Json& value, const JsonLocation& at, double& out);
void ReadValue(const Json& value, const JsonLocation& at, std::string& out);
void ReadValue(const Json& value, const JsonLocation& at, platform::Color& out);
void ReadValue(const Json& value, const JsonLocation& at, platform::Vector2& out);
void ReadValue(const Json& value, const JsonLocation& at, platform::Vector3& out);
void ReadValue(const Json& value, const JsonLocation& at, Json& out);

template <typename T>
void ReadValue(const Json& value, const JsonLocation& at, std::vector<T>& out) {
  if (!value.is_array()) at.Fail(ExpectedGot("an array", value));
  out.clear();
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    T element{};
    ReadValue(value[i], at.Index(i), element);
    out.push_back(std::move(element));
  }
}

template <typename T>
T ReadAs(const Json& value, const JsonLocation& at) {
  T out{};
  ReadValue(value, at, out);
  return out;
}

}  // namespace platform::json
