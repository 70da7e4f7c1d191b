/*
 * Registers the sound settings, a clip library and the audio manager with the container. The
 * library is built inside a shared block together with the content store it reads from, and is
 * handed out as a pointer that keeps the whole block alive. A library that is already bound takes
 * precedence.
 */
#include "game/core/audio/audio_manager_installer.h"

#include <memory>

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_settings.h"
#include "game/core/settings/settings_catalogue.h"
#include "platform/audio/audio_clip_library.h"
#include "platform/content/content_store.h"

namespace game {

namespace {

// The library borrows its store; holding both in one block makes that borrow safe for any order of
// destruction.
struct ClipLibraryBlock {
  // The library is built from *store, which works because members are initialised in declaration
  // order. Keep store declared above library; destruction then runs in reverse, library first.
  explicit ClipLibraryBlock(std::shared_ptr<const platform::content::ContentStore> content)
      : store(std::move(content)), library(*store) {}

  std::shared_ptr<const platform::content::ContentStore> store;
  platform::audio::AudioClipLibrary library;
};

}  // namespace

void AudioManagerInstaller::InstallBindings(platform::di::Container& container) {
  BindSettings<AudioSettings>(container);
  if (!container.HasBinding<platform::audio::AudioClipLibrary>()) {
    container.Bind<platform::audio::AudioClipLibrary>()
        .FromMethod([](platform::di::Container& c) {
          auto block = std::make_shared<ClipLibraryBlock>(c.Resolve<platform::content::ContentStore>());
          // This shared_ptr points at the library but shares ownership of the block, so the last
          // user of the library also releases the store.
          return std::shared_ptr<platform::audio::AudioClipLibrary>(block, &block->library);
        })
        .AsSingle();
  }
  container.Bind<AudioManager>().AsSingle().NonLazy();
}

}  // namespace game
