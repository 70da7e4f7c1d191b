#pragma once
// StoredValue: a stored text once it is parsed, before it becomes the type a slot wants; and what the
// in-memory map of a document holds.
//
//   StoredValue v = JsonSerializator::DeserializeObjectJson("2.5");     // a double
//   int32_t n = CastExtensions::CastObject<int32_t>(v, 0);               // 2
//   DatabaseMap map;
//   map.Put("player_stars", StoredValue(std::shared_ptr<StoredRecord>(stars)));   // a live record
//
// The kinds: nothing (absent, empty text or null), bool, int32 (a top-level integer), int64 (an
// integer inside a tree), float, double, string, a JSON tree (object or array; a few scalars the
// other kinds cannot hold, such as integers above the int64 range, stay trees too), and a live record
// (StoredRecord), which only a document map holds. StoredTypeName gives the fixed names the log lines
// use: "int32", "int64", "bool", "float", "double", "string", "json-object", "json-array", or the
// record's full name.
//
// StoredRecord is the base of the records of the document "data". A record writes its members in
// its own order; whoever writes it decides whether "$type" comes first (records in a map carry it,
// a record at the root of a text does not).
//
// DatabaseMap keeps insertion order: Put replaces a present key in place and appends a new one, so a
// loaded document keeps its member order and new members go to the end. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/json/json.h"

namespace game::storage {

class JsonTextWriter;

inline constexpr const char* kProgramModule = "Hideaway";

class StoredRecord {
 public:
  virtual ~StoredRecord() = default;
  // The record type's full name, e.g. "Game.Systems.StorageSystem.LifesData".
  virtual std::string_view TypeName() const = 0;
  virtual void WriteMembers(JsonTextWriter& writer) const = 0;
};

using StoredValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                                 platform::json::Json, std::shared_ptr<StoredRecord>>;

enum class TypeTag { Omit, Write };

bool IsNothing(const StoredValue& value);
// The object tree the value holds, or nullptr.
const platform::json::Json* AsObjectTree(const StoredValue& value);
std::string StoredTypeName(const StoredValue& value);
// "Game.Systems.StorageSystem.LifesData, Hideaway": the full name, a comma, a blank, the module.
std::string TypeTagText(std::string_view typeName);

// A member of a parsed document as the map keeps it: integers as int64, fractions as double, objects
// and arrays as trees; an object loses its own "$type", which the record slots write again.
StoredValue FromNestedJson(const platform::json::Json& value);

// Writes a record as an object, with "$type" first when asked.
void WriteRecord(JsonTextWriter& writer, const StoredRecord& record, TypeTag tag);
// Writes any stored value; live records carry "$type", as every record held in a map does.
void WriteStoredValue(JsonTextWriter& writer, const StoredValue& value);

class DatabaseMap {
 public:
  using Entry = std::pair<std::string, StoredValue>;

  const StoredValue* Find(std::string_view key) const;
  StoredValue* Find(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  void Put(const std::string& key, StoredValue value);
  bool Erase(std::string_view key);

  const std::vector<Entry>& Entries() const { return _entries; }
  size_t Size() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace game::storage
