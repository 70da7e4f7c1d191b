#pragma once
// The game's single-key preferences: every get reads the store again, every set writes at once.
#include <memory>
#include <string>

#include "platform/di/container.h"
#include "platform/storage/preference_store.h"

namespace game {

class GameFastData {
 public:
  static constexpr const char* IS_FIRST_LAUNCH = "is_first_launch";
  static constexpr const char* IS_GDPR_APPLIED = "is_gdpr_applied";

  using Inject = platform::di::Deps<platform::storage::IPreferenceStore>;
  explicit GameFastData(std::shared_ptr<platform::storage::IPreferenceStore> store);

  bool IsFirstLaunch() const { return GetBool(IS_FIRST_LAUNCH, true); }
  void SetIsFirstLaunch(bool value) { SetBool(IS_FIRST_LAUNCH, value); }
  bool IsGDPRApplied() const { return GetBool(IS_GDPR_APPLIED, false); }
  void SetIsGDPRApplied(bool value) { SetBool(IS_GDPR_APPLIED, value); }

 private:
  bool GetBool(const std::string& key, bool fallback) const;
  void SetBool(const std::string& key, bool value);

  std::shared_ptr<platform::storage::IPreferenceStore> _store;
};

}  // namespace game
