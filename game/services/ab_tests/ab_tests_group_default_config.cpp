/*
 * Builds the shipped default A/B group, either from given values or from a settings object. Read
 * checks the name and version before it makes the result, so a bad file yields no config.
 */
#include "game/services/ab_tests/ab_tests_group_default_config.h"

#include <cstdint>

namespace game {

ABTestsGroupDefaultConfig::ABTestsGroupDefaultConfig() : ABTestsGroupDefaultConfig(false, "A") {}

ABTestsGroupDefaultConfig::ABTestsGroupDefaultConfig(bool isPriority, std::string groupName)
    : _isPriority(isPriority), _config(std::make_shared<ABTestsGroupConfig>()) {
  _config->Name = std::move(groupName);
}

ABTestsGroupDefaultConfig ABTestsGroupDefaultConfig::Read(platform::json::ObjectReader& reader) {
  const bool isPriority = reader.Get<bool>("IsPriority", false);
  platform::json::ObjectReader config = reader.Child("Config");
  const std::string name = config.Get<std::string>("Name", "A");
  const int64_t version = config.Get<int64_t>("Version", 0);
  if (name.empty()) config.FailAt("Name", "must name a group");
  // The version is read as 64 bits so that a value out of range is still visible before the cast:
  // 4294967295 passes, 4294967296 and -1 fail.
  if (version < 0 || version > UINT32_MAX) config.FailAt("Version", "must be an unsigned 32-bit number");
  config.Finish();
  reader.Finish();
  ABTestsGroupDefaultConfig result(isPriority, name);
  result._config->Version = static_cast<uint32_t>(version);
  return result;
}

}  // namespace game
