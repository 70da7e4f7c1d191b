#pragma once
// Records the events of a Registrator or an Observer as short texts: "added:a", "removed:a", "changed".
#include <memory>
#include <string>
#include <vector>

#include "platform/base/event.h"

namespace game::containers_test {

// The items the tables register: named objects compared by identity.
class Model {
 public:
  explicit Model(std::string name) : _name(std::move(name)) {}
  virtual ~Model() = default;
  const std::string& Name() const { return _name; }

 private:
  std::string _name;
};

using ModelPtr = std::shared_ptr<Model>;

template <typename Container>
class EventLog {
 public:
  explicit EventLog(Container& container) {
    _connections +=
        container.onItemAdded.Subscribe([this](const ModelPtr& m) { entries.push_back("added:" + m->Name()); });
    _connections +=
        container.onItemRemoved.Subscribe([this](const ModelPtr& m) { entries.push_back("removed:" + m->Name()); });
    _connections += container.onCollectionChanged.Subscribe([this] { entries.push_back("changed"); });
  }

  std::vector<std::string> entries;

 private:
  platform::ConnectionBag _connections;
};

inline std::vector<std::string> Names(const std::vector<ModelPtr>& models) {
  std::vector<std::string> names;
  for (const auto& m : models) names.push_back(m->Name());
  return names;
}

}  // namespace game::containers_test
