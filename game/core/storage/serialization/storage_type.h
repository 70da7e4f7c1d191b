#pragma once
// StorageType<T>: what the storage framework needs to know about a type it reads or writes. Every
// type a slot, a map entry or a stored text can have has one; CastExtensions::CastObject and
// JsonSerializator use nothing else.
//
//   Name()                the fixed name in log lines ("int32", "Game.Systems.StorageSystem.LifesData")
//   Text(value)           the text of a default value in log lines (empty for a missing record)
//   FromObject(tree)      a JSON object tree as a T; throws FormatException where a T cannot come
//                         from an object (a number, a truth value)
//   Convert(value)        the general conversion; throws InvalidCastException for unrelated kinds
//   Exact(value)          the value when it already is exactly a T
//   ToStored(value)       the value as a document map holds it (not for value records)
//   Write(writer, value)  the value at the root of a text: records without "$type"
//
// Given here: bool, int32_t, float, std::string, DatabaseMap, and two kinds of record:
// - reference records, held as std::shared_ptr<R> with R derived from StoredRecord (the records of
//   the document: a null pointer is a missing record). R provides kTypeName and
//   `static std::shared_ptr<R> Read(const RecordReader&)`.
// - value records such as CloseData: plain values that live under single keys. V provides kTypeName,
//   `static V Read(const RecordReader&)` and `void WriteMembers(JsonTextWriter&) const`.
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "game/core/storage/serialization/json_text_writer.h"
#include "game/core/storage/serialization/record_reader.h"
#include "game/core/storage/serialization/storage_exceptions.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

// "Invalid cast from '<object>' to '<type>'." and "Unable to cast object of type '<object>' to type '<type>'."
std::string InvalidCastText(const std::string& objectName, const std::string& typeName);
std::string UnableToCastText(const std::string& objectName, const std::string& typeName);
[[noreturn]] void ThrowInvalidCast(const StoredValue& value, const std::string& typeName);
[[noreturn]] void ThrowObjectAsPrimitive(const std::string& typeName);

template <typename T>
struct StorageType;

template <>
struct StorageType<bool> {
  static std::string Name() { return "bool"; }
  static std::string Text(bool value);
  static bool FromObject(const platform::json::Json&) { ThrowObjectAsPrimitive(Name()); }
  static bool Convert(const StoredValue& value);
  static std::optional<bool> Exact(const StoredValue& value);
  static StoredValue ToStored(bool value) { return StoredValue(std::in_place_type<bool>, value); }
  static void Write(JsonTextWriter& writer, bool value) { writer.Bool(value); }
};

template <>
struct StorageType<int32_t> {
  static std::string Name() { return "int32"; }
  static std::string Text(int32_t value) { return std::to_string(value); }
  static int32_t FromObject(const platform::json::Json&) { ThrowObjectAsPrimitive(Name()); }
  static int32_t Convert(const StoredValue& value);
  static std::optional<int32_t> Exact(const StoredValue& value);
  static StoredValue ToStored(int32_t value) { return StoredValue(std::in_place_type<int32_t>, value); }
  static void Write(JsonTextWriter& writer, int32_t value) { writer.Int(value); }
};

template <>
struct StorageType<float> {
  static std::string Name() { return "float"; }
  static std::string Text(float value);
  static float FromObject(const platform::json::Json&) { ThrowObjectAsPrimitive(Name()); }
  static float Convert(const StoredValue& value);
  static std::optional<float> Exact(const StoredValue& value);
  static StoredValue ToStored(float value) { return StoredValue(std::in_place_type<float>, value); }
  static void Write(JsonTextWriter& writer, float value) { writer.Single(value); }
};

template <>
struct StorageType<std::string> {
  static std::string Name() { return "string"; }
  static std::string Text(const std::string& value) { return value; }
  static std::string FromObject(const platform::json::Json&) { ThrowObjectAsPrimitive(Name()); }
  static std::string Convert(const StoredValue& value);
  static std::optional<std::string> Exact(const StoredValue& value);
  static StoredValue ToStored(const std::string& value) { return StoredValue(std::in_place_type<std::string>, value); }
  static void Write(JsonTextWriter& writer, const std::string& value) { writer.String(value); }
};

template <>
struct StorageType<DatabaseMap> {
  static std::string Name() { return "map"; }
  static std::string Text(const DatabaseMap&) { return ""; }
  static DatabaseMap FromObject(const platform::json::Json& object);
  static DatabaseMap Convert(const StoredValue& value) { ThrowInvalidCast(value, Name()); }
  static std::optional<DatabaseMap> Exact(const StoredValue&) { return std::nullopt; }
  static void Write(JsonTextWriter& writer, const DatabaseMap& map);
};

template <typename R>
concept ReferenceRecord = std::derived_from<R, StoredRecord> && requires(const RecordReader& reader) {
  { R::kTypeName } -> std::convertible_to<const char*>;
  { R::Read(reader) } -> std::same_as<std::shared_ptr<R>>;
};

template <typename V>
concept ValueRecord = !std::derived_from<V, StoredRecord> && requires(const V& value, JsonTextWriter& writer,
                                                                      const RecordReader& reader) {
  { V::kTypeName } -> std::convertible_to<const char*>;
  { V::Read(reader) } -> std::same_as<V>;
  value.WriteMembers(writer);
};

template <ReferenceRecord R>
struct StorageType<std::shared_ptr<R>> {
  static std::string Name() { return R::kTypeName; }
  static std::string Text(const std::shared_ptr<R>& value) { return value ? Name() : ""; }
  static std::shared_ptr<R> FromObject(const platform::json::Json& object) { return R::Read(RecordReader(object, "")); }
  static std::shared_ptr<R> Convert(const StoredValue& value) {
    if (auto exact = Exact(value)) return *exact;
    ThrowInvalidCast(value, Name());
  }
  // Exactly R: a record of a sibling type (another booster) is no R.
  static std::optional<std::shared_ptr<R>> Exact(const StoredValue& value) {
    const auto* record = std::get_if<std::shared_ptr<StoredRecord>>(&value);
    if (!record || !*record || typeid(**record) != typeid(R)) return std::nullopt;
    return std::static_pointer_cast<R>(*record);
  }
  static StoredValue ToStored(const std::shared_ptr<R>& value) {
    if (!value) return StoredValue(std::in_place_type<std::monostate>);
    return StoredValue(std::in_place_type<std::shared_ptr<StoredRecord>>, value);
  }
  static void Write(JsonTextWriter& writer, const std::shared_ptr<R>& value) {
    if (value) {
      WriteRecord(writer, *value, TypeTag::Omit);
    } else {
      writer.Null();
    }
  }
};

template <ValueRecord V>
struct StorageType<V> {
  static std::string Name() { return V::kTypeName; }
  static std::string Text(const V&) { return Name(); }
  static V FromObject(const platform::json::Json& object) { return V::Read(RecordReader(object, "")); }
  static V Convert(const StoredValue& value) { ThrowInvalidCast(value, Name()); }
  static std::optional<V> Exact(const StoredValue&) { return std::nullopt; }
  static void Write(JsonTextWriter& writer, const V& value) {
    writer.BeginObject();
    value.WriteMembers(writer);
    writer.EndObject();
  }
};

}  // namespace game::storage
