/*
 * Converts numbers to and from text and narrows them to int32 and float. Text output runs through
 * RoundTripText, which gets the shortest digits and then chooses plain or exponent notation;
 * floating input runs through ParseFloating, and ParseSingle narrows its double afterwards. Out of
 * range, ToInt32 and ParseInt32 throw, SaturatingToInt32 clamps and SingleFromDouble gives
 * infinity. Malformed text throws FormatException.
 */
#include "game/core/storage/serialization/number_conversions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "game/core/storage/serialization/storage_exceptions.h"
#include "platform/base/format.h"

namespace game::storage {

namespace {

// The range from '\t' to '\r' takes in line feed, vertical tab and form feed as well.
bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Returns a view into the caller's characters, so it must not outlive them.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

[[noreturn]] void ThrowOutOfRange(const std::string& what) {
  throw OverflowException(platform::Format("the number {0} is outside the int32 range", what));
}

// The shortest digits that read back to the value, and where the decimal point goes: the value is
// 0.<digits> x 10^point.
struct ShortestDigits {
  std::string digits;
  int point = 0;
};

// Needs a finite value: infinity and NaN have no 'e' to split at. 123.45 prints as 1.2345e+02,
// which gives digits 12345 and point 3, that is 0.12345 x 10^3.
template <typename F>
ShortestDigits Shortest(F value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const size_t e = text.find('e');
  ShortestDigits out;
  for (char c : text.substr(0, e)) {
    if (c != '.') out.digits.push_back(c);
  }
  int exponent = 0;
  const std::string_view exponentText = text.substr(e + 1);
  // from_chars accepts a minus sign but no plus, so the plus is stepped over.
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  out.point = exponent + 1;
  return out;
}

template <typename F>
std::string RoundTripText(F value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // signbit also catches negative zero, which a comparison with 0 would miss; it comes out as
  // -0.0.
  std::string text = std::signbit(value) ? "-" : "";
  if (value == 0) return text + "0.0";
  const ShortestDigits shortest = Shortest(value);
  const std::string& digits = shortest.digits;
  const int count = static_cast<int>(digits.size());
  const int point = shortest.point;
  // The float 1.7234568e9 has 8 digits and point 10, above the 9 that SingleText passes, so it
  // becomes 1.7234568e+09; DoubleText passes 15 and gives 1723456800.0 for the same number. At the
  // small end 0.0001 has point -3 and stays plain, while 0.00001 has -4 and becomes 1e-05.
  if (point > std::max(count, precision) || point < -3) {
    text += digits.substr(0, 1);
    if (count > 1) text += "." + digits.substr(1);
    const int exponent = point - 1;
    const std::string magnitude = std::to_string(std::abs(exponent));
    text += exponent < 0 ? "e-" : "e+";
    if (magnitude.size() < 2) text += "0";
    return text + magnitude;
  }
  if (point <= 0) {
    text += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (point >= count) {
    // The digits end at or before the point, so zeros fill the gap and ".0" marks the number as
    // floating: 5 is written as 5.0.
    text += digits + std::string(static_cast<size_t>(point - count), '0') + ".0";
  } else {
    text += digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
  }
  return text;
}

double ParseFloating(std::string_view original, const char* kind) {
  std::string_view text = Trim(original);
  bool negative = false;
  std::string_view unsigned_ = text;
  if (!unsigned_.empty() && (unsigned_.front() == '+' || unsigned_.front() == '-')) {
    negative = unsigned_.front() == '-';
    unsigned_.remove_prefix(1);
  }
  if (EqualsIgnoringCase(text, "NaN")) return std::numeric_limits<double>::quiet_NaN();
  if (EqualsIgnoringCase(unsigned_, "Infinity")) {
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  // from_chars takes no leading '+', and no second sign may follow the one taken off.
  if (!unsigned_.empty() && (unsigned_.front() == '+' || unsigned_.front() == '-')) unsigned_ = {};
  double value = 0;
  const auto result =
      std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value, std::chars_format::general);
  // The whole text must be used up, so 12abc fails though from_chars would accept the 12.
  if (unsigned_.empty() || result.ptr != unsigned_.data() + unsigned_.size() ||
      (result.ec != std::errc() && result.ec != std::errc::result_out_of_range)) {
    throw platform::FormatException(platform::Format("the text \"{0}\" is not {1}", std::string(original), kind));
  }
  // from_chars leaves value untouched in this case, so it is set by hand: 1e400 becomes infinite
  // and 1e-400 zero.
  if (result.ec == std::errc::result_out_of_range) {
    // Beyond the range a number reads as infinite, below it as zero.
    const bool large = unsigned_.find_first_of("eE") == std::string_view::npos ||
                       unsigned_[unsigned_.find_first_of("eE") + 1] != '-';
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace

// Rounds to the nearest integer, exact halves to the even neighbour, without relying on the
// current rounding mode. -2.5 floors to -3 with fraction 0.5; -3 is odd, so the result is -2.
int32_t ToInt32(double value) {
  // A half above the maximum would round past it and overflows; a half below the minimum rounds to
  // the minimum, which is even.
  if (std::isnan(value) || !(value < 2147483647.5) || !(value >= -2147483648.5)) ThrowOutOfRange(DoubleText(value));
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  // The range check has to come before this, because casting a double that doesn't fit is
  // undefined behaviour.
  return static_cast<int32_t>(whole);
}

int32_t SaturatingToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  // What is left lies strictly between the limits, so this call can't throw.
  return ToInt32(value);
}

int32_t ToInt32(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    ThrowOutOfRange(std::to_string(value));
  }
  return static_cast<int32_t>(value);
}

int32_t ToInt32(uint64_t value) {
  if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) ThrowOutOfRange(std::to_string(value));
  return static_cast<int32_t>(value);
}

int32_t ParseInt32(std::string_view original) {
  std::string_view text = Trim(original);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    throw platform::FormatException(platform::Format("the text \"{0}\" is not an integer", std::string(original)));
  }
  int64_t value = 0;
  for (char c : text) {
    value = value * 10 + (c - '0');
    // Stopping just past 2^32 keeps value far from int64 overflow however many digits follow.
    // Smaller magnitudes are left to ToInt32, so -2147483648 passes and 2147483648 throws.
    if (value > int64_t{1} << 32) ThrowOutOfRange(std::string(Trim(original)));
  }
  return ToInt32(negative ? -value : value);
}

float SingleFromDouble(double value) {
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
    // Values that round to the largest float still do; only those beyond it become infinite.
    const float largest = std::numeric_limits<float>::max();
    // Neighbouring floats at the top are 2^104 apart, so half a step is 2^103 (128 - 24 - 1). A
    // value at or past that distance becomes infinite.
    const double halfStep = std::ldexp(1.0, std::numeric_limits<float>::max_exponent - std::numeric_limits<float>::digits - 1);
    if (std::fabs(value) < static_cast<double>(largest) + halfStep) return value > 0 ? largest : -largest;
    return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
  }
  return static_cast<float>(value);
}

float ParseSingle(std::string_view text) { return SingleFromDouble(ParseFloating(text, "a number")); }

double ParseDouble(std::string_view text) { return ParseFloating(text, "a number"); }

bool ParseBoolean(std::string_view original) {
  const std::string_view text = Trim(original);
  if (EqualsIgnoringCase(text, "true")) return true;
  if (EqualsIgnoringCase(text, "false")) return false;
  throw platform::FormatException(platform::Format("the text \"{0}\" is not a truth value", std::string(original)));
}

std::string SingleText(float value) { return RoundTripText(value, 9); }

std::string DoubleText(double value) { return RoundTripText(value, 15); }

}  // namespace game::storage
