#pragma once
// BaseRemoteConfig: a typed setting the server may override. Each remote value is a JSON text read
// into a fresh object of the setting's type; the caches and every caller share that object and
// nobody changes it once cached.
//
//   struct MyConfig : BaseRemoteConfig {
//     static constexpr const char* kTypeName = "MyConfig";   // the remote key unless an alias is set
//     void ReadJson(const nlohmann::json& json) override { BaseRemoteConfig::ReadJson(json); ... }
//   };
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

class BaseRemoteConfig {
 public:
  virtual ~BaseRemoteConfig() = default;

  // Reads "Version" (0 when absent); a derived type reads its own members after calling this. Throws
  // nlohmann::json::exception on a member of the wrong type.
  virtual void ReadJson(const nlohmann::json& json);

  uint32_t Version = 0;
  // The JSON text the object was read from; empty for a built-in default.
  std::string RawData;
};

}  // namespace game
