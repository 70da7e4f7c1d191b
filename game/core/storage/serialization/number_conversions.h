#pragma once
// The number rules of stored values: how a number becomes an int32, how a text becomes a number or a
// truth value, and how floats are written.
//
//   ToInt32(2.5)               // 2: an exact half goes to the even neighbour
//   ToInt32(3.5)               // 4
//   ParseInt32(" +7 ")         // 7; "7.0" and "x" throw FormatException
//   SingleText(1723456768.0f)  // "1.7234568e+09"
//   SingleText(5.0f)           // "5.0"
//
// Written numbers are the shortest text that reads back to the same value. A float uses the fixed
// form while its decimal point sits within max(digits, 9) places and at most three zeros follow the
// point, the exponent form otherwise (e, a sign and at least two digits); a double does the same with
// 15. A text without a point or exponent gets ".0", so a float never reads back as an integer.
// NaN and the infinities have no JSON number: they are written as the texts "NaN", "Infinity" and
// "-Infinity", which ParseSingle and ParseDouble read back.
#include <cstdint>
#include <string>
#include <string_view>

namespace game::storage {

// Rounds to the nearest integer, an exact half to the even one. Throws OverflowException outside the
// int32 range and for NaN.
int32_t ToInt32(double value);
int32_t ToInt32(int64_t value);
int32_t ToInt32(uint64_t value);
// For code that stores a double as an int32 (time stamps, counters): rounds the same way but stops
// at the int32 limits, and NaN gives 0. A plain cast would be undefined beyond the range.
int32_t SaturatingToInt32(double value);

// Leading and trailing white space and one sign are allowed; nothing else but digits.
int32_t ParseInt32(std::string_view text);
// Decimal or exponent forms, "NaN", "Infinity", "-Infinity"; a value beyond the range is infinite.
float ParseSingle(std::string_view text);
double ParseDouble(std::string_view text);
// The nearest float; beyond the float range, infinite (a plain cast would be undefined there).
float SingleFromDouble(double value);
// "true" or "false" in any case, with white space around.
bool ParseBoolean(std::string_view text);

std::string SingleText(float value);
std::string DoubleText(double value);
// True and False, as a default value is named in the conversion log lines.
inline std::string BooleanText(bool value) { return value ? "True" : "False"; }

}  // namespace game::storage
