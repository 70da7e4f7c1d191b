#pragma once
#include <memory>

#include "platform/di/container.h"
#include "platform/storage/preference_store.h"

namespace game {

// The saved game document "data".
class GamePlayData {
 public:
  static constexpr const char* DATA_KEY = "data";

  using Inject = platform::di::Deps<platform::storage::IPreferenceStore>;
  explicit GamePlayData(std::shared_ptr<platform::storage::IPreferenceStore> store);

  void Save();

 private:
  std::shared_ptr<platform::storage::IPreferenceStore> _store;
};

}  // namespace game
