/*
 * Converts a StoredValue to a built-in type, and reads and writes whole maps. The Convert
 * functions pass one small function per source kind to ConvertBuiltIn, which finds the alternative
 * held and calls the matching one; the Exact functions convert nothing and give a value only when
 * the held type is already the wanted one. Kinds that cannot be converted raise
 * InvalidCastException, while texts that do not parse raise a FormatException. Maps are built
 * member by member from a JSON object and written entry by entry.
 */
#include "game/core/storage/serialization/storage_type.h"

#include "game/core/storage/serialization/number_conversions.h"
#include "platform/base/format.h"
#include "platform/json/type_tag.h"

namespace game::storage {

using platform::json::Json;

std::string InvalidCastText(const std::string& objectName, const std::string& typeName) {
  return platform::Format("Invalid cast from '{0}' to '{1}'.", objectName, typeName);
}

std::string UnableToCastText(const std::string& objectName, const std::string& typeName) {
  return platform::Format("Unable to cast object of type '{0}' to type '{1}'.", objectName, typeName);
}

// The message names the held kind and not the value, for example "Invalid cast from 'json-array'
// to 'int32'."
void ThrowInvalidCast(const StoredValue& value, const std::string& typeName) {
  throw InvalidCastException(InvalidCastText(StoredTypeName(value), typeName));
}

// This is a FormatException on purpose of the error rules: CastObject absorbs InvalidCastException
// and hands out a default, whereas this one reaches the caller.
void ThrowObjectAsPrimitive(const std::string& typeName) {
  throw platform::FormatException(platform::Format("a JSON object cannot be read as {0}", typeName));
}

namespace {

// The general conversion between the built-in kinds. Each target says what it makes of a number, a
// truth value and a text; trees and records are unrelated to all of them.
template <typename T, typename FromInteger, typename FromDouble, typename FromBool, typename FromText>
T ConvertBuiltIn(const StoredValue& value, const std::string& typeName, FromInteger fromInteger,
                 FromDouble fromDouble, FromBool fromBool, FromText fromText) {
  // Both integer widths are widened to int64 and both floating kinds to double, which loses
  // nothing, so a target needs just four functions.
  if (const auto* v = std::get_if<bool>(&value)) return fromBool(*v);
  if (const auto* v = std::get_if<int32_t>(&value)) return fromInteger(static_cast<int64_t>(*v));
  if (const auto* v = std::get_if<int64_t>(&value)) return fromInteger(*v);
  if (const auto* v = std::get_if<float>(&value)) return fromDouble(static_cast<double>(*v));
  if (const auto* v = std::get_if<double>(&value)) return fromDouble(*v);
  if (const auto* v = std::get_if<std::string>(&value)) return fromText(*v);
  if (const auto* tree = std::get_if<Json>(&value)) {
    // The scalars a tree keeps are integers above the int64 range, read here as doubles.
    if (tree->is_boolean()) return fromBool(tree->get<bool>());
    // Unsigned must be tested before is_number_integer, which is true for it as well. Read as an
    // int64, 9223372036854775808 would turn negative; as a double it keeps its size, and the int32
    // conversion then throws for it.
    if (tree->is_number_float() || tree->is_number_unsigned()) return fromDouble(tree->get<double>());
    if (tree->is_number_integer()) return fromInteger(tree->get<int64_t>());
    if (tree->is_string()) return fromText(tree->get_ref<const std::string&>());
  }
  // Nothing, records, and trees holding an object, an array or null end here.
  ThrowInvalidCast(value, typeName);
}

// The alternative must match precisely: a 5 held as int64 is no int32. FromNestedJson stores
// integers as int64 and fractions as double, so such values need Convert to become int32 or float.
template <typename T>
std::optional<T> ExactKind(const StoredValue& value) {
  if (const auto* v = std::get_if<T>(&value)) return *v;
  return std::nullopt;
}

// A number's text as the platform's own conversion to text writes it: no ".0" for whole values.
std::string PlainNumberText(std::string text) {
  // "5.0" becomes "5", while "1.5" stays. The size test keeps a digit in front of the part
  // removed.
  if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

}  // namespace

std::string StorageType<bool>::Text(bool value) { return BooleanText(value); }

// Any number other than zero is true, 0.5 included. A text is not read as a number, so "1" does
// not count as true.
bool StorageType<bool>::Convert(const StoredValue& value) {
  return ConvertBuiltIn<bool>(
      value, Name(), [](int64_t v) { return v != 0; }, [](double v) { return v != 0.0; }, [](bool v) { return v; },
      [](const std::string& v) { return ParseBoolean(v); });
}

std::optional<bool> StorageType<bool>::Exact(const StoredValue& value) { return ExactKind<bool>(value); }

// Out of range values throw instead of stopping at the limits: 3000000000 raises
// OverflowException. A held 2.5 gives 2.
int32_t StorageType<int32_t>::Convert(const StoredValue& value) {
  return ConvertBuiltIn<int32_t>(
      value, Name(), [](int64_t v) { return ToInt32(v); }, [](double v) { return ToInt32(v); },
      [](bool v) { return v ? 1 : 0; }, [](const std::string& v) { return ParseInt32(v); });
}

std::optional<int32_t> StorageType<int32_t>::Exact(const StoredValue& value) { return ExactKind<int32_t>(value); }

std::string StorageType<float>::Text(float value) { return PlainNumberText(SingleText(value)); }

// A held float is returned untouched, without the way through double. Large integers lose
// precision: 16777217 becomes 16777216.
float StorageType<float>::Convert(const StoredValue& value) {
  if (const auto* v = std::get_if<float>(&value)) return *v;
  return ConvertBuiltIn<float>(
      value, Name(), [](int64_t v) { return static_cast<float>(v); }, [](double v) { return SingleFromDouble(v); },
      [](bool v) { return v ? 1.0f : 0.0f; }, [](const std::string& v) { return ParseSingle(v); });
}

std::optional<float> StorageType<float>::Exact(const StoredValue& value) { return ExactKind<float>(value); }

std::string StorageType<std::string>::Convert(const StoredValue& value) {
  // Floats must be caught before ConvertBuiltIn widens them. As a double, 0.1f would be written as
  // "0.10000000149011612"; here it gives "0.1".
  if (const auto* v = std::get_if<float>(&value)) return PlainNumberText(SingleText(*v));
  return ConvertBuiltIn<std::string>(
      value, Name(), [](int64_t v) { return std::to_string(v); },
      [](double v) { return PlainNumberText(DoubleText(v)); }, [](bool v) { return BooleanText(v); },
      [](const std::string& v) { return v; });
}

std::optional<std::string> StorageType<std::string>::Exact(const StoredValue& value) {
  return ExactKind<std::string>(value);
}

// The type tag is left out, so it never becomes a map entry. Nested objects stay JSON trees in the
// map and are not turned into records here.
DatabaseMap StorageType<DatabaseMap>::FromObject(const Json& object) {
  DatabaseMap map;
  for (const auto& [key, member] : object.items()) {
    if (key == platform::json::kTypeMember) continue;
    map.Put(key, FromNestedJson(member));
  }
  return map;
}

// Entries keep the map's order. Records inside the map are written with their type tag, unlike a
// record at the root, which StorageType writes without one.
void StorageType<DatabaseMap>::Write(JsonTextWriter& writer, const DatabaseMap& map) {
  writer.BeginObject();
  for (const auto& [key, value] : map.Entries()) {
    writer.Name(key);
    WriteStoredValue(writer, value);
  }
  writer.EndObject();
}

}  // namespace game::storage
