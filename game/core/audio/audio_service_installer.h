#pragma once
// Binds the device side of sound: AudioServiceSettings (content/settings/audio_service.json) as an
// instance, then, only for AudioService, the pool of PoolSize audio sources (grown when more sounds
// overlap) and the engine's default mixer (Master with Music and Sound), then AudioService under
// IAudioService, made at container build. The pool makes its sources then, so a scene::World must
// exist when the container is built.
#include "platform/di/container.h"

namespace game {

class AudioServiceInstaller final : public platform::di::IInstaller {
 public:
  void InstallBindings(platform::di::Container& container) override;
};

}  // namespace game
