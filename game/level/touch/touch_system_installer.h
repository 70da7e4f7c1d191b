#pragma once
// TouchSystemInstaller: binds the MissClickSettings (content/settings/touch.json through the settings
// catalogue, or code defaults without one) as an instance, then the one TouchLevelController as
// itself, ITouchController and ILevelInput, made when the container is built.
//
//   container.Install<TouchSystemInstaller>();
//   container.Install<TouchSystemInstaller>(std::make_shared<MissClickSettings>(tuned));   // tests
#include <memory>

#include "game/level/touch/miss_click_settings.h"
#include "platform/di/container.h"

namespace game {

class TouchSystemInstaller final : public platform::di::IInstaller {
 public:
  TouchSystemInstaller() = default;
  explicit TouchSystemInstaller(std::shared_ptr<MissClickSettings> settings) : _settings(std::move(settings)) {}

  void InstallBindings(platform::di::Container& container) override;

 private:
  std::shared_ptr<MissClickSettings> _settings;
};

}  // namespace game
