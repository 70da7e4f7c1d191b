#pragma once
// What the app makes before the container and hands to it: the preference store, the content
// store, the outside SDK simulations and the loaded settings. They belong to the app, not to the
// container, and outlive it.
#include <memory>

#include "game/core/settings/settings_catalogue.h"
#include "platform/content/content_store.h"
#include "platform/l10n/string_tables.h"
#include "platform/sdk/consent_management_sdk.h"
#include "platform/sdk/sdk_suite.h"
#include "platform/storage/preference_store.h"

namespace game {

struct PlatformServices {
  std::shared_ptr<platform::storage::IPreferenceStore> preferenceStore;
  std::shared_ptr<platform::content::ContentStore> contentStore;
  std::shared_ptr<platform::sdk::SdkSuite> sdks;
  std::shared_ptr<platform::sdk::ConsentManagementSdk> consentSdk;
  std::shared_ptr<SettingsCatalogue> settings;  // every file under content/settings/
  // Loaded before the container: two constructors translate.
  std::shared_ptr<platform::l10n::StringTables> stringTables;
  bool offline = false;  // --offline: no probe, no network time, no HTTP check
};

}  // namespace game
