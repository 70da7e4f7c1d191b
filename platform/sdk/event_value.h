#pragma once
// The values an analytics SDK accepts as event parameters, in the order the caller inserted them.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::sdk {

using EventValue = std::variant<int32_t, int64_t, float, bool, std::string>;
using EventParameters = std::vector<std::pair<std::string, EventValue>>;

}  // namespace platform::sdk
