/*
 * Turns a stored text into a StoredValue: blank text stops early, the rest is parsed as JSON, and
 * the type of the root token picks the variant's alternative. A root integer must fit int32 or the
 * call throws.
 */
#include "game/core/storage/serialization/json_serializator.h"

#include <algorithm>

#include "game/core/storage/serialization/number_conversions.h"
#include "game/core/storage/serialization/storage_exceptions.h"
#include "platform/json/json_text.h"

namespace game::storage {

using platform::json::Json;

namespace {
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}
}  // namespace

StoredValue JsonSerializator::DeserializeObjectJson(std::string_view text) {
  if (IsBlank(text)) return std::monostate{};
  const Json parsed = platform::json::ParseText(text, "stored text");
  switch (parsed.type()) {
    case Json::value_t::null:
      return std::monostate{};
    case Json::value_t::boolean:
      // in_place_type names the alternative outright, so the variant's converting constructor
      // can't settle on a different one.
      return StoredValue(std::in_place_type<bool>, parsed.get<bool>());
    case Json::value_t::number_integer:
      return StoredValue(std::in_place_type<int32_t>, ToInt32(parsed.get<int64_t>()));
    case Json::value_t::number_unsigned:
      // The parser marks integers without a minus sign as unsigned, so 5 comes here and -5 goes to
      // the case above.
      return StoredValue(std::in_place_type<int32_t>, ToInt32(parsed.get<uint64_t>()));
    case Json::value_t::number_float: {
      // The parser turns integers too large for 64 bits into doubles; written without a fraction or
      // exponent they are still integers, and out of range.
      if (text.find_first_of(".eE") == std::string_view::npos) {
        // 99999999999999999999 ends up here, while 1e20 has an exponent and goes on as a double.
        throw OverflowException("the integer " + std::string(text) + " is outside the int32 range");
      }
      return StoredValue(std::in_place_type<double>, parsed.get<double>());
    }
    case Json::value_t::string:
      return StoredValue(std::in_place_type<std::string>, parsed.get<std::string>());
    default:
      return StoredValue(std::in_place_type<Json>, parsed);
  }
}

}  // namespace game::storage
