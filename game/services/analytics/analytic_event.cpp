/*
 * Keeps parameters in a vector of pairs searched from the front, which preserves insertion order
 * at the cost of a linear lookup. Contains, and through it Add, rests on Find, while Set scans for
 * itself because it needs a writable entry.
 */
#include "game/services/analytics/analytic_event.h"

#include <algorithm>

#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace game {

void AnalyticParameters::Add(std::string key, AnalyticValue value) {
  // Throws before anything is changed, so a refused duplicate leaves the first value in place.
  if (Contains(key)) throw platform::ArgumentException("An item with the same key has already been added. Key: " + key);
  _entries.emplace_back(std::move(key), std::move(value));
}

void AnalyticParameters::Set(std::string key, AnalyticValue value) {
  for (auto& entry : _entries) {
    if (entry.first == key) {
      // The entry keeps its position: setting a to 3 in {a:1, b:2} gives {a:3, b:2}.
      entry.second = std::move(value);
      return;
    }
  }
  _entries.emplace_back(std::move(key), std::move(value));
}

bool AnalyticParameters::Contains(const std::string& key) const { return Find(key) != nullptr; }

const AnalyticValue* AnalyticParameters::Find(const std::string& key) const {
  auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.first == key; });
  // Points into the vector, so a later Add or Set can invalidate it.
  return it == _entries.end() ? nullptr : &it->second;
}

std::string AnalyticValueText(const AnalyticValue& value) {
  return std::visit([](const auto& v) { return platform::ToInvariantString(v); }, value);
}

}  // namespace game
