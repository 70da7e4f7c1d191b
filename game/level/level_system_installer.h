#pragma once
#include "game/core/settings/settings_catalogue.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "platform/di/container.h"

namespace game {

// Binds the level services and the level settings. For now only the hidden-stuff catalogue
// (SearchStuffSettings, content/settings/search_stuff.json) as an instance, whose level count sizes the
// saved hidden-stuff record; the services and the regular-level settings come with the feature.
class LevelSystemInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override { BindSettings<SearchStuffSettings>(container); }
};

}  // namespace game
