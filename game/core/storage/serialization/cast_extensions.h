#pragma once
// CastExtensions::CastObject<T>: a parsed stored value as the type a slot wants.
//
//   StoredValue v = JsonSerializator::DeserializeObjectJson(prefs.GetString("player_level"));
//   int32_t level = CastExtensions::CastObject<int32_t>(v, 1);
//
// The rules, in order:
// 1. Nothing (absent, empty, null) gives the default.
// 2. A JSON object tree becomes a T member by member (RecordReader); where T cannot come from an
//    object (a number, a truth value) that is an error for the caller.
// 3. The general conversion: a value that already is a T passes; numbers become int32 rounding to the
//    nearest (an exact half to the even one: 1.5 -> 2, 2.5 -> 2, 3.5 -> 4), truth values when not zero;
//    truth values become 1 and 0; texts parse.
// 4. Unrelated kinds (a JSON array read as a number, a number read as a record) log at error level
//    "[StorageSystem] First InvalidCastException type:{0} default:{1} object:{2} cast:{3}", then the
//    value is tried as it is; that fails too, so the same line with "Second" follows and the default is
//    returned. {0} names T, {1} is the default's text, {2} names the value's kind (stored_value.h),
//    {3} is the error's text.
// 5. Every other failure (a text that does not parse, a number out of range, an object read as a
//    number) throws to the caller: platform::FormatException or OverflowException.
//
// Main thread only (it logs); no state.
#include <string>

#include "game/core/storage/serialization/storage_type.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class CastExtensions {
 public:
  template <typename T>
  static T CastObject(const StoredValue& value, const T& defaultValue);

 private:
  static void LogInvalidCast(const char* attempt, const std::string& typeName, const std::string& defaultText,
                             const std::string& objectName, const std::string& error);
};

template <typename T>
T CastExtensions::CastObject(const StoredValue& value, const T& defaultValue) {
  using Type = StorageType<T>;
  if (IsNothing(value)) return defaultValue;
  if (const auto* tree = AsObjectTree(value)) return Type::FromObject(*tree);
  try {
    return Type::Convert(value);
  } catch (const InvalidCastException& first) {
    const std::string objectName = StoredTypeName(value);
    LogInvalidCast("First", Type::Name(), Type::Text(defaultValue), objectName, first.what());
    if (auto exact = Type::Exact(value)) return *exact;
    LogInvalidCast("Second", Type::Name(), Type::Text(defaultValue), objectName,
                   UnableToCastText(objectName, Type::Name()));
    return defaultValue;
  }
}

}  // namespace game::storage
