/*
 * Chooses where the string tables come from, then binds the system and the service that depend on
 * them. Tables handed to the constructor come first, then an earlier binding, then a lazy load.
 */
#include "game/ui/l10n/localization_system_installer.h"

#include "game/core/class_extensions.h"
#include "game/ui/l10n/localization_service.h"
#include "game/ui/l10n/localization_system.h"
#include "platform/content/content_store.h"
#include "platform/l10n/system_language.h"

namespace game {

// A null argument throws here, so an empty _tables in InstallBindings means the default
// constructor was used.
LocalizationSystemInstaller::LocalizationSystemInstaller(std::shared_ptr<platform::l10n::StringTables> tables)
    : _tables(ClassExtensions::ThrowIfNull(tables)) {}

void LocalizationSystemInstaller::InstallBindings(platform::di::Container& container) {
  using platform::l10n::StringTables;
  if (_tables) {
    container.Bind<StringTables>().FromInstance(_tables);
  } else if (!container.HasBinding<StringTables>()) {
    container.Bind<StringTables>()
        .FromMethod([](platform::di::Container& c) {
          // ContentStore is resolved only when the tables are first made, so it may be bound after
          // this installer runs.
          return StringTables::Load(*c.Resolve<platform::content::ContentStore>(),
                                    {platform::l10n::SystemLanguageCode()});
        })
        .AsSingle();
  }
  container.BindInterfacesAndSelfTo<LocalizationSystem, platform::di::IDisposable>().AsSingle().NonLazy();
  container.BindInterfacesAndSelfTo<LocalizationService, platform::di::IInitializable, platform::di::IDisposable>()
      .AsSingle();
}

}  // namespace game
