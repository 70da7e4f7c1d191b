#pragma once
// An analytics event: a name, whether the SDK should transmit at once, and parameters in insertion
// order. Events are built by their senders and owned by the queue until every adapter has had them.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace game {

using AnalyticValue = std::variant<int32_t, int64_t, float, bool, std::string>;

// Insertion-ordered parameter map; Add refuses a key already present.
class AnalyticParameters {
 public:
  using Entry = std::pair<std::string, AnalyticValue>;

  void Add(std::string key, AnalyticValue value);
  void Set(std::string key, AnalyticValue value);  // replaces or appends
  bool Contains(const std::string& key) const;
  const AnalyticValue* Find(const std::string& key) const;
  const std::vector<Entry>& Entries() const { return _entries; }
  size_t Size() const { return _entries.size(); }
  bool operator==(const AnalyticParameters&) const = default;

 private:
  std::vector<Entry> _entries;
};

std::string AnalyticValueText(const AnalyticValue& value);

class IAnalyticEvent {
 public:
  virtual ~IAnalyticEvent() = default;
  virtual std::string Name() const = 0;
  virtual bool IsForcedSend() const = 0;
  virtual AnalyticParameters Parameters() const = 0;
};

class IProductAnalyticsEvent : public virtual IAnalyticEvent {};

}  // namespace game
