#pragma once
// JsonSerializator: stored texts in and out.
//
//   StoredValue v = JsonSerializator::DeserializeObjectJson("1.7234568e+09");   // a double
//   std::string text = JsonSerializator::SerializeObjectToJson(closeData);       // indented, no "$type"
//   std::string doc = JsonSerializator::SerializeObjectToJson(database.Data());  // records tagged
//
// Reading decides by the top-level token: an integer is an int32 (outside that range an
// OverflowException for the caller), a number with a fraction or exponent a double, an object or an
// array a tree (integers inside it stay 64-bit), true and false a truth value, a text a text, null
// or an empty text nothing. A text that is not JSON throws platform::FormatException (json_error.h).
//
// Writing is indented, two spaces. A record at the root carries no "$type"; records held in a map
// always do, as their first member ("Game.Systems.StorageSystem.LifesData, Hideaway"). Numbers,
// texts and truth values never do. Floats keep their own shortest text (number_conversions.h).
#include <string>
#include <string_view>

#include "game/core/storage/serialization/json_text_writer.h"
#include "game/core/storage/serialization/storage_type.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class JsonSerializator {
 public:
  static StoredValue DeserializeObjectJson(std::string_view text);

  template <typename T>
  static std::string SerializeObjectToJson(const T& value) {
    JsonTextWriter writer;
    StorageType<T>::Write(writer, value);
    return writer.Take();
  }
};

}  // namespace game::storage
