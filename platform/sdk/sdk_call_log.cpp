/*
 * Keeps calls in a vector in the order they came; the queries scan it from the front and compare
 * names exactly.
 */
#include "platform/sdk/sdk_call_log.h"

#include <algorithm>

#include "platform/app/time.h"

namespace platform::sdk {

void SdkCallLog::Record(std::string name, std::string arguments) {
  // The frame is read here, so an entry carries the frame of the call and not of its answer.
  _calls.push_back({std::move(name), std::move(arguments), platform::app::Time::FrameCount()});
}

bool SdkCallLog::Contains(std::string_view name, std::string_view arguments) const {
  // One entry must match both texts; an empty argument text finds only calls recorded without
  // arguments.
  return std::any_of(_calls.begin(), _calls.end(),
                     [&](const SdkCall& c) { return c.name == name && c.arguments == arguments; });
}

size_t SdkCallLog::Count(std::string_view name) const {
  return static_cast<size_t>(
      std::count_if(_calls.begin(), _calls.end(), [&](const SdkCall& c) { return c.name == name; }));
}

std::optional<size_t> SdkCallLog::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < _calls.size(); ++i) {
    if (_calls[i].name == name) return i;
  }
  return std::nullopt;
}

std::vector<std::string> SdkCallLog::Names() const {
  std::vector<std::string> names;
  names.reserve(_calls.size());
  for (const auto& c : _calls) names.push_back(c.name);
  return names;
}

}  // namespace platform::sdk
