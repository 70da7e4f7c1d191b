/*
 * Binds one InfinityLoading under its own type and ILoadingView, and adds its labels to
 * LocalizationService inside the factory. Resolving the service there means it must be bound by
 * the time the view is made.
 */
#include "game/ui/loading/infinity_loading_installer.h"

#include "game/core/transitions/i_loading_view.h"
#include "game/ui/l10n/localization_service.h"
#include "game/ui/loading/infinity_loading.h"

namespace game {

void InfinityLoadingInstaller::InstallBindings(platform::di::Container& container) {
  container.BindInterfacesAndSelfTo<InfinityLoading, ILoadingView>()
      .FromMethod([](platform::di::Container& c) {
        auto loading = InfinityLoading::Create();
        auto localization = c.Resolve<LocalizationService>();
        for (auto* text : loading->TranslatableTexts()) localization->AddObserver(*text);
        return loading;
      })
      .AsSingle()
      .NonLazy();
}

}  // namespace game
