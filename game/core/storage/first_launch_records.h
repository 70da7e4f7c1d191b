#pragma once
// FirstLaunchRecords: the value each record of the game document starts with, on a first launch and
// whenever an old player's document lacks it. The side of the game that owns a record says what
// that value is (IFirstLaunchWriter); GamePlayData collects them and writes the records.
//
//   records.Set<storage::LifesData>([settings] {
//     return std::make_shared<storage::LifesData>(settings->AddLivesCountOnStart, 0.0f);
//   });
//   std::shared_ptr<storage::LifesData> lives = records.Make<storage::LifesData>();   // a new record
//
// A record nobody set starts as its type's default (zero counts, empty lists). Setting a record a
// second time is a programming error (InvalidOperationException): two owners of one record would
// give a save whose value depends on the order of the installers. Main thread only.
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "game/core/utils/type_names.h"
#include "platform/base/exceptions.h"

namespace game {

class FirstLaunchRecords {
 public:
  template <typename R>
  using Maker = std::function<std::shared_ptr<R>()>;

  template <typename R>
  void Set(Maker<R> make) {
    if (!make) throw platform::ArgumentNullException("make");
    const bool added =
        _makers.emplace(typeid(R), [make = std::move(make)]() -> std::shared_ptr<void> { return make(); }).second;
    if (!added) {
      throw platform::InvalidOperationException("FirstLaunchRecords: the first-launch value of " +
                                                std::string(ShortTypeName<R>()) + " is set twice");
    }
  }

  template <typename R>
  std::shared_ptr<R> Make() const {
    const auto found = _makers.find(typeid(R));
    if (found == _makers.end()) return std::make_shared<R>();
    return std::static_pointer_cast<R>(found->second());
  }

 private:
  std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> _makers;
};

}  // namespace game
