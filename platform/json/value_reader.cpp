/*
 * Converts single JSON values to C++ types, failing with the location and the kind that was found.
 * Both integer overloads share one range-checked template, float goes through the double reader,
 * and colours and vectors hand their elements to the float reader. Each check runs before the
 * conversion it guards, since the JSON library's own get would convert between number kinds
 * silently.
 */
#include "platform/json/value_reader.h"

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/base/format.h"

namespace platform::json {

namespace {

constexpr const char* kColourForms = "a colour (\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a])";

template <typename I>
void ReadInteger(const Json& value, const JsonLocation& at, I& out, const char* typeName) {
  using Limits = std::numeric_limits<I>;
  // The casts below each call rely on Fail throwing: control must not come back with a value that
  // does not fit.
  const auto outOfRange = [&](const std::string& text) {
    at.Fail(Format("integer {0} is out of range for {1}", text, typeName));
  };
  // The unsigned test comes first because is_number_integer is true for unsigned values too. Read
  // as int64_t, a number above 9223372036854775807 would turn negative and slip past the range
  // check.
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v > static_cast<uint64_t>(Limits::max())) outOfRange(std::to_string(v));
    out = static_cast<I>(v);
  } else if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    if (v < static_cast<int64_t>(Limits::min()) || v > static_cast<int64_t>(Limits::max())) {
      outOfRange(std::to_string(v));
    }
    out = static_cast<I>(v);
  } else if (value.is_number_float()) {
    const double v = value.get<double>();
    // Infinity equals its own truncation, so it needs the separate finite test. 30.0 passes, 30.5
    // is refused.
    if (!std::isfinite(v) || std::trunc(v) != v) at.Fail(ExpectedGot("an integer", value));
    // The lowest value of a two's complement type is a power of two, so both bounds are exact doubles.
    const double lowest = static_cast<double>(Limits::min());
    // The upper bound is the negated lowest value, excluded: for int32 v must be below
    // 2147483648.0. The maximum of int64 is no exact double and rounds up to 2^63, so testing v >
    // max would let 2^63 through to an undefined cast.
    if (v < lowest || v >= -lowest) outOfRange(ToInvariantString(v));
    out = static_cast<I>(v);
  } else {
    at.Fail(ExpectedGot("an integer", value));
  }
}

std::string ArrayOf(const Json& value) {
  return Format("an array of {0}", value.size());
}

}  // namespace

// Signed and unsigned integers share one name, while a float is a "number", so a message can tell
// 30 from 30.5.
std::string KindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "integer";
    case Json::value_t::number_float: return "number";
    case Json::value_t::string: return "string";
    case Json::value_t::array: return "array";
    case Json::value_t::object: return "object";
    case Json::value_t::binary: return "binary";
    case Json::value_t::discarded: return "nothing";
  }
  return "unknown";
}

std::string ExpectedGot(std::string_view what, const Json& value) {
  return Format("expected {0}, got {1}", what, KindName(value));
}

void ReadValue(const Json& value, const JsonLocation& at, bool& out) {
  if (!value.is_boolean()) at.Fail(ExpectedGot("a boolean", value));
  out = value.get<bool>();
}

void ReadValue(const Json& value, const JsonLocation& at, int32_t& out) { ReadInteger(value, at, out, "int32"); }

void ReadValue(const Json& value, const JsonLocation& at, int64_t& out) { ReadInteger(value, at, out, "int64"); }

void ReadValue(const Json& value, const JsonLocation& at, float& out) {
  double wide = 0.0;
  ReadValue(value, at, wide);
  // Only finite values are range-checked, so 1e39 fails here, while an infinity or NaN converts to
  // its float counterpart.
  if (std::isfinite(wide) && std::fabs(wide) > static_cast<double>(FLT_MAX)) {
    at.Fail(Format("number {0} is out of range for float", wide));
  }
  out = static_cast<float>(wide);
}

void ReadValue(const Json& value, const JsonLocation& at, double& out) {
  // is_number covers integers as well, so 5 reads as 5.0.
  if (!value.is_number()) at.Fail(ExpectedGot("a number", value));
  out = value.get<double>();
}

void ReadValue(const Json& value, const JsonLocation& at, std::string& out) {
  if (!value.is_string()) at.Fail(ExpectedGot("a string", value));
  out = value.get_ref<const std::string&>();
}

void ReadValue(const Json& value, const JsonLocation& at, platform::Color& out) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    const auto colour = platform::Color::FromHex(text);
    if (!colour) at.Fail(Format("expected {0}, got \"{1}\"", kColourForms, text));
    out = *colour;
    return;
  }
  if (!value.is_array()) at.Fail(ExpectedGot(kColourForms, value));
  if (value.size() != 4) at.Fail(Format("expected a colour [r, g, b, a], got {0}", ArrayOf(value)));
  // The components are gathered here first, so out changes only once all four have passed.
  float components[4] = {};
  for (size_t i = 0; i < 4; ++i) {
    const JsonLocation component = at.Index(i);
    ReadValue(value[i], component, components[i]);
    // Written as a negated "inside" test so that NaN, for which every comparison is false, is
    // refused too.
    if (!(components[i] >= 0.0f && components[i] <= 1.0f)) {
      component.Fail(Format("colour component {0} is outside 0..1", components[i]));
    }
  }
  out = platform::Color(components[0], components[1], components[2], components[3]);
}

void ReadValue(const Json& value, const JsonLocation& at, platform::Vector2& out) {
  if (!value.is_array()) at.Fail(ExpectedGot("a vector [x, y]", value));
  if (value.size() != 2) at.Fail(Format("expected a vector [x, y], got {0}", ArrayOf(value)));
  ReadValue(value[0], at.Index(0), out.x);
  ReadValue(value[1], at.Index(1), out.y);
}

void ReadValue(const Json& value, const JsonLocation& at, platform::Vector3& out) {
  constexpr const char* kForms = "a vector [x, y] or [x, y, z]";
  if (!value.is_array()) at.Fail(ExpectedGot(kForms, value));
  if (value.size() != 2 && value.size() != 3) at.Fail(Format("expected {0}, got {1}", kForms, ArrayOf(value)));
  ReadValue(value[0], at.Index(0), out.x);
  ReadValue(value[1], at.Index(1), out.y);
  // out may hold an earlier value, so z is cleared before the optional third element is read.
  out.z = 0.0f;
  if (value.size() == 3) ReadValue(value[2], at.Index(2), out.z);
}

// Nothing can fail here, so the location is unused. The overload lets ReadAs and the vector
// template work with raw Json elements.
void ReadValue(const Json& value, const JsonLocation& /*at*/, Json& out) { out = value; }

}  // namespace platform::json
