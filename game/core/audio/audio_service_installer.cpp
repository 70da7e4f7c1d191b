/*
 * Registers what the audio service needs, and then the service itself under its interface. The
 * pool size is read from the settings during installation, while the pool itself is created only
 * when the service is resolved.
 */
#include "game/core/audio/audio_service_installer.h"

#include "game/core/audio/audio_service.h"
#include "game/core/audio/audio_service_settings.h"
#include "game/core/audio/audio_source_pool.h"
#include "game/core/settings/settings_catalogue.h"
#include "platform/audio/audio_mixer.h"

namespace game {

void AudioServiceInstaller::InstallBindings(platform::di::Container& container) {
  BindSettings<AudioServiceSettings>(container);
  // Resolving this early works because the line above has just bound the settings. The lambda
  // below keeps its own copy of the number.
  const int poolSize = container.Resolve<AudioServiceSettings>()->PoolSize;
  container.Bind<AudioSourcePool>()
      .FromMethod([poolSize](platform::di::Container&) { return AudioSourcePool::Create(poolSize); })
      .AsSingle()
      .WhenInjectedInto<AudioService>();
  container.Bind<platform::audio::AudioMixer>()
      .FromInstance(platform::audio::AudioMixer::CreateDefault())
      .WhenInjectedInto<AudioService>();
  container.BindInterfacesTo<AudioService, IAudioService>().AsSingle().NonLazy();
}

}  // namespace game
