#pragma once
// UEnum<T>: an enumeration value stored by its name, so reordering or inserting names in T never
// changes what a saved or authored value means. SerializableBoosterType is one.
//
//   UEnum<BoosterType> booster(BoosterType::Magnet);
//   booster.ToJson();                         // {"type": 1, "_type": "Magnet"}
//   auto read = reader.Get<UEnum<BoosterType>>("booster", {});   // through ReadValue below
//
// The two serialisation callbacks keep `type` and `_type` in step:
// - OnBeforeSerialize: `_type` = the name of `type` (its decimal number when it has no name).
// - OnAfterDeserialize: `_type` parsed as a name of T (case-sensitive; a decimal text is accepted
//   too). Success sets `type`; failure logs "[UEnum] Requested value '<text>' was not found." at
//   error level and leaves `type` as it was.
// ReadValue reads an object {"type": number, "_type": name}, both optional, in that order, then
// runs OnAfterDeserialize; a wrong kind of member is a JsonError like any other.
#include <string>
#include <type_traits>

#include "game/core/utils/enum_names.h"
#include "platform/app/log.h"
#include "platform/json/json.h"
#include "platform/json/json_error.h"
#include "platform/json/value_reader.h"

namespace game {

template <typename T>
  requires std::is_enum_v<T>
class UEnum {
 public:
  UEnum() = default;
  explicit UEnum(T value) : type(value), _type(EnumText(value)) {}
  virtual ~UEnum() = default;

  void OnBeforeSerialize() { _type = EnumText(type); }
  void OnAfterDeserialize() {
    if (const auto parsed = EnumParse<T>(_type)) {
      type = *parsed;
    } else {
      platform::Log::Error("[UEnum] Requested value '" + _type + "' was not found.");
    }
  }

  // The stored name, as the last serialisation left it.
  const std::string& SerializedName() const { return _type; }
  void SetSerializedName(std::string name) { _type = std::move(name); }

  platform::json::Json ToJson() {
    OnBeforeSerialize();
    platform::json::Json json = platform::json::Json::object();
    json["type"] = static_cast<long long>(static_cast<std::underlying_type_t<T>>(type));
    json["_type"] = _type;
    return json;
  }

  T type{};

 private:
  std::string _type;
};

template <typename T>
void ReadValue(const platform::json::Json& value, const platform::json::JsonLocation& at, UEnum<T>& out) {
  if (!value.is_object()) at.Fail(platform::json::ExpectedGot("an object", value));
  if (const auto it = value.find("type"); it != value.end()) {
    int64_t number = 0;
    platform::json::ReadValue(*it, at.Member("type"), number);
    out.type = static_cast<T>(number);
  }
  if (const auto it = value.find("_type"); it != value.end()) {
    std::string name;
    platform::json::ReadValue(*it, at.Member("_type"), name);
    out.SetSerializedName(std::move(name));
  }
  out.OnAfterDeserialize();
}

}  // namespace game
