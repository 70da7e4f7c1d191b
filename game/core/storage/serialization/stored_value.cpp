/*
 * Classifies, builds and writes StoredValue variants, and implements the keyed lookups of the map
 * that holds them. FromNestedJson turns a parsed JSON value into a plain alternative where one
 * fits and keeps a tree otherwise; WriteStoredValue visits the variant and makes the matching
 * JsonTextWriter call, going through WriteRecord for records. DatabaseMap searches its entries one
 * after another, so a lookup takes longer as the map grows, and new keys go to the end.
 */
#include "game/core/storage/serialization/stored_value.h"

#include <algorithm>

#include "game/core/storage/serialization/json_text_writer.h"
#include "platform/json/type_tag.h"

namespace game::storage {

using platform::json::Json;

// Null has three forms: the empty alternative, a tree holding JSON null, and a record pointer that
// is null. Zero, false and an empty text do count as values.
bool IsNothing(const StoredValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return true;
  if (const auto* tree = std::get_if<Json>(&value)) return tree->is_null();
  if (const auto* record = std::get_if<std::shared_ptr<StoredRecord>>(&value)) return *record == nullptr;
  return false;
}

// The pointer leads into the variant, so it is good only while the value lives and still holds
// that tree.
const Json* AsObjectTree(const StoredValue& value) {
  const auto* tree = std::get_if<Json>(&value);
  return tree && tree->is_object() ? tree : nullptr;
}

namespace {
// A tree is named after its content, so a text inside a tree and a plain text are both "string" in
// messages.
struct TypeNamer {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool) const { return "bool"; }
  std::string operator()(int32_t) const { return "int32"; }
  std::string operator()(int64_t) const { return "int64"; }
  std::string operator()(float) const { return "float"; }
  std::string operator()(double) const { return "double"; }
  std::string operator()(const std::string&) const { return "string"; }
  std::string operator()(const Json& tree) const {
    if (tree.is_object()) return "json-object";
    if (tree.is_array()) return "json-array";
    // The floating test comes before is_number, which is true for fractions too and would name
    // them "int64".
    if (tree.is_number_float()) return "double";
    if (tree.is_number()) return "int64";
    if (tree.is_string()) return "string";
    if (tree.is_boolean()) return "bool";
    return "null";
  }
  std::string operator()(const std::shared_ptr<StoredRecord>& record) const {
    return record ? std::string(record->TypeName()) : "null";
  }
};
}  // namespace

std::string StoredTypeName(const StoredValue& value) { return std::visit(TypeNamer{}, value); }

std::string TypeTagText(std::string_view typeName) { return std::string(typeName) + ", " + kProgramModule; }

// Integers become int64 even when they would fit an int32, and fractions become double, because
// the JSON text does not tell which type was stored. Arrays have no alternative of their own and
// stay trees through the default case.
StoredValue FromNestedJson(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return std::monostate{};
    case Json::value_t::boolean:
      return value.get<bool>();
    case Json::value_t::number_integer:
      return value.get<int64_t>();
    case Json::value_t::number_unsigned:
      // Up to 9223372036854775807 the cast keeps the value. One more would not fit an int64, so
      // such a number stays a tree.
      if (value.get<uint64_t>() <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(value.get<uint64_t>());
      return value;
    case Json::value_t::number_float:
      return value.get<double>();
    case Json::value_t::string:
      return value.get<std::string>();
    case Json::value_t::object:
      return platform::json::WithoutType(value);
    default:
      return value;
  }
}

// WriteMembers adds members to an object that is already open, so the braces belong here. The tag
// is written before it to stand first in the object.
void WriteRecord(JsonTextWriter& writer, const StoredRecord& record, TypeTag tag) {
  writer.BeginObject();
  if (tag == TypeTag::Write) {
    writer.Name(platform::json::kTypeMember);
    writer.String(TypeTagText(record.TypeName()));
  }
  record.WriteMembers(writer);
  writer.EndObject();
}

namespace {
// Records reached through a StoredValue carry their type tag, since the variant alone does not say
// which record type to read back. A null record pointer is written as null.
struct ValueWriter {
  JsonTextWriter& writer;
  void operator()(std::monostate) const { writer.Null(); }
  void operator()(bool v) const { writer.Bool(v); }
  void operator()(int32_t v) const { writer.Int(v); }
  void operator()(int64_t v) const { writer.Int(v); }
  void operator()(float v) const { writer.Single(v); }
  void operator()(double v) const { writer.Double(v); }
  void operator()(const std::string& v) const { writer.String(v); }
  void operator()(const Json& v) const { writer.Tree(v); }
  void operator()(const std::shared_ptr<StoredRecord>& record) const {
    if (record) {
      WriteRecord(writer, *record, TypeTag::Write);
    } else {
      writer.Null();
    }
  }
};
}  // namespace

void WriteStoredValue(JsonTextWriter& writer, const StoredValue& value) { std::visit(ValueWriter{writer}, value); }

// Returns nullptr only for an absent key; a key stored with nothing in it gives a pointer to that
// empty value.
const StoredValue* DatabaseMap::Find(std::string_view key) const {
  const auto it = std::find_if(_entries.begin(), _entries.end(), [key](const Entry& e) { return e.first == key; });
  return it == _entries.end() ? nullptr : &it->second;
}

StoredValue* DatabaseMap::Find(std::string_view key) {
  const auto it = std::find_if(_entries.begin(), _entries.end(), [key](const Entry& e) { return e.first == key; });
  return it == _entries.end() ? nullptr : &it->second;
}

// A present key keeps its place: with "a" and "b" stored, putting "a" again changes its value and
// leaves it first. This check also keeps Put from adding a key twice.
void DatabaseMap::Put(const std::string& key, StoredValue value) {
  if (StoredValue* present = Find(key)) {
    *present = std::move(value);
    return;
  }
  _entries.emplace_back(key, std::move(value));
}

// The remaining entries keep their order. An absent key changes nothing and gives false.
bool DatabaseMap::Erase(std::string_view key) {
  const auto it = std::find_if(_entries.begin(), _entries.end(), [key](const Entry& e) { return e.first == key; });
  if (it == _entries.end()) return false;
  _entries.erase(it);
  return true;
}

}  // namespace game::storage
