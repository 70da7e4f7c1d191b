#pragma once
// TutorialServiceInstaller: the first-level tutorial's settings and TutorialService. The tutorial's
// view factory, HUD and navigator are bound by the ui side.
#include "game/core/settings/settings_catalogue.h"
#include "game/level/tutorial/tutorial_service.h"
#include "game/level/tutorial/tutorial_settings.h"
#include "platform/di/container.h"

namespace game {

class TutorialServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<TutorialSettings>().FromInstance(SettingsOf<TutorialSettings>(container));
    container.BindInterfacesAndSelfTo<TutorialService, platform::di::IDisposable>().AsSingle();
  }
};

}  // namespace game
