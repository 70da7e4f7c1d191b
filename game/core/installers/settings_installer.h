#pragma once
#include <memory>

#include "game/core/settings/game_play_settings.h"
#include "platform/di/container.h"

namespace game {

class SettingsInstaller final : public platform::di::IInstaller {
 public:
  explicit SettingsInstaller(std::shared_ptr<GamePlaySettings> settings) : _settings(std::move(settings)) {}
  void InstallBindings(platform::di::Container& container) override {
    container.Bind<GamePlaySettings>().FromInstance(_settings);
  }

 private:
  std::shared_ptr<GamePlaySettings> _settings;
};

}  // namespace game
