#pragma once
// Binds the user interface: the UI root's builder, the privacy dialog's opener, the view containers
// with their templates, the view models, the menu's tabs, the goals panel's texts, the rooms tab's
// answer to which hidden-stuff level a start builds, and the level screens presenters. The runtime
// view models start in list order when the root is made; the presenters are made at start-up so that
// they hear the first level.
#include <memory>
#include <string>
#include <vector>

#include "game/core/factory/create_manager.h"
#include "game/services/consent/i_gdpr_dialog_opener.h"
#include "game/ui/dialogs/ad_break/ad_break_dialog_opener.h"
#include "game/ui/dialogs/lives/market_lives_offers.h"
#include "game/ui/dialogs/rate_us/rate_us_dialog_opener.h"
#include "game/ui/dialogs/settings/consent_settings_entry.h"
#include "game/ui/dialogs/gdpr/gdpr_dialog_opener.h"
#include "game/ui/dialogs/level/ad_rewarded_placement.h"
#include "game/ui/dialogs/no_internet/no_internet_dialog_view_model.h"
#include "game/ui/dialogs/offers/offer_dialogs.h"
#include "game/ui/hud/hud_screen_view_model.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "game/ui/menu/menu_tab_selector.h"
#include "game/ui/menu/navigation_tab_buttons.h"
#include "game/ui/menu/screens_canvas_match.h"
#include "game/ui/menu/tab_bar_banner_inset.h"
#include "game/ui/screens/goals_service.h"
#include "game/ui/screens/level_regular_screens_presenter.h"
#include "game/ui/screens/level_stuff_screens_presenter.h"
#include "game/ui/tabs/stuff/rooms_tab_level_index_source.h"
#include "game/ui/view_builder.h"
#include "game/ui/views/root_canvas_view_models.h"
#include "game/ui/views/view_dialog_service.h"
#include "game/ui/views/view_effect_service.h"
#include "game/ui/views/view_elements_service.h"
#include "game/ui/views/view_screen_service.h"
#include "game/ui/views/view_service.h"
#include "game/ui/ux/ux_service.h"
#include "game/ui/vm/view_model_service.h"
#include "platform/di/container.h"

namespace game {

class UIInstaller final : public platform::di::IInstaller {
 public:
  // The screens the screen container can make, by template.
  static std::vector<std::string> ScreenTemplates() {
    return {"templates/ui/menu/menu_screen", "templates/ui/menu/hud_canvas", "templates/ui/screens/game_screen"};
  }

  // The dialogs the dialog container can make, by template.
  static std::vector<std::string> DialogTemplates() {
    return {"templates/ui/dialogs/finish_regular_dialog", "templates/ui/dialogs/finish_stuff_dialog",
            "templates/ui/dialogs/fail_dialog", "templates/ui/dialogs/fail_stuff_dialog",
            "templates/ui/dialogs/splash_dialog",
            "templates/ui/dialogs/ad_break_dialog",
            "templates/ui/dialogs/exit_dialog", "templates/ui/dialogs/restart_dialog",
            "templates/ui/dialogs/lives_dialog", "templates/ui/dialogs/no_internet_dialog",
            "templates/ui/dialogs/settings_dialog", "templates/ui/dialogs/rate_us_dialog",
            // The menu offers.
            "templates/ui/dialogs/offers/no_ads_offer_dialog", "templates/ui/dialogs/offers/infinity_lives_offer_dialog",
            "templates/ui/dialogs/offers/more_hints_offer_dialog", "templates/ui/dialogs/offers/newbie_set_offer_dialog",
            "templates/ui/dialogs/offers/sleuth_pack_offer_dialog",
            "templates/ui/dialogs/offers/detective_pack_offer_dialog",
            "templates/ui/dialogs/offers/hidden_stuff_offer_dialog", "templates/ui/dialogs/offers/regular_offer_dialog",
            "templates/ui/dialogs/ads_booster_dialog",
            "templates/ui/dialogs/gdpr_dialog"};
  }

  void InstallBindings(platform::di::Container& container) override {
    container.BindInterfacesAndSelfTo<ViewBuilder, IGameStateViews>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GDPRDialogOpener, IGDPRDialogOpener>().AsSingle();
    container.Bind<ViewElementsService>().AsSingle();
    container.BindInterfacesAndSelfTo<ViewDialogService, IDialogsShowState>()
        .FromMethod([](platform::di::Container& c) {
          auto dialogs = c.Instantiate<ViewDialogService>();
          auto createManager = c.Resolve<CreateManager>();
          ViewDialogService::Templates templates;
          for (const auto& key : DialogTemplates()) templates.push_back(createManager->LoadTemplate(key));
          dialogs->SetTemplates(std::move(templates));
          return dialogs;
        })
        .AsSingle();
    container.Bind<ViewScreenService>()
        .FromMethod([](platform::di::Container& c) {
          auto screens = c.Instantiate<ViewScreenService>();
          auto createManager = c.Resolve<CreateManager>();
          ViewScreenService::Templates templates;
          for (const auto& key : ScreenTemplates()) templates.push_back(createManager->LoadTemplate(key));
          screens->SetTemplates(std::move(templates));
          return screens;
        })
        .AsSingle();
    container.Bind<ViewEffectService>().AsSingle();
    // The level's shapes read the banner strip through the level-side interface.
    container.BindInterfacesAndSelfTo<ViewService, IDynamicBottomSource>().AsSingle();
    // The level dialogs' rewarded buttons pay out through the ad system's rewarded ads.
    container.BindInterfacesAndSelfTo<AdRewardedPlacement, IRewardedPlacement>().AsSingle();
    // The settings dialog's consent-settings button.
    container.BindInterfacesTo<ConsentSettingsEntry, IConsentSettings>().AsSingle();
    // The game service's rate-us prompt between regular levels.
    container.BindInterfacesTo<RateUsDialogOpener, IRateUsDialogOpener>().AsSingle();
    // The interstitial gate's ad breaker opens its notice through the economy-side interface.
    container.BindInterfacesTo<AdBreakDialogOpener, IAdBreakDialog>().AsSingle();
    auto runtime = std::make_shared<RuntimeViewModels>();
    runtime->types.push_back(ViewModelType::Of<EffectScreenViewModel>());
    runtime->types.push_back(ViewModelType::Of<NavigationScreenViewModel>());
    runtime->types.push_back(ViewModelType::Of<HUDScreenViewModel>());
    runtime->types.push_back(ViewModelType::Of<NoInternetDialogViewModel>());
    container.Bind<RuntimeViewModels>().FromInstance(runtime);
    container.BindInterfacesAndSelfTo<ViewModelService, platform::di::IDisposable>().AsSingle();
    // GameService opens the no-lives dialog through the level-side interface.
    container.BindInterfacesAndSelfTo<UXService, ILivesDialogOpener>().AsSingle();
    container.Bind<NavigationTabButtons>().AsSingle();
    container.Bind<TabBarBannerInset>().AsSingle().NonLazy();
    container.BindInterfacesTo<ScreensCanvasMatch, IScreensCanvasMatch>().AsSingle();
    container.BindInterfacesAndSelfTo<MenuScreenTabsService, platform::di::IDisposable>().AsSingle();
    // The offer redirects select their tab through the level-side interface.
    container.BindInterfacesTo<MenuTabSelector, IMenuTabSelector>().AsSingle();
    container.Bind<GoalsService>().AsSingle();
    // The menu offers open their dialogs through the economy-side interface.
    container.BindInterfacesAndSelfTo<OfferDialogs, IOfferDialogs>().AsSingle();
    // The lives and restart dialogs reach the store through these.
    container.BindInterfacesTo<InfinityLivesOfferEntry, IInfinityLivesOffer>().AsSingle();
    container.BindInterfacesTo<MarketAllLivesPurchase, IAllLivesPurchase>().AsSingle();
    // The rooms tab's room model decides which hidden-stuff level a start builds.
    container.BindInterfacesTo<RoomsTabLevelIndexSource, IStuffLevelIndexSource>().AsSingle();
    // The level services raise what became of their level; these open the screens and dialogs for it.
    container.BindInterfacesAndSelfTo<LevelRegularScreensPresenter, platform::di::IInitializable,
                                      platform::di::IDisposable>()
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<LevelStuffScreensPresenter, platform::di::IInitializable,
                                      platform::di::IDisposable>()
        .AsSingle()
        .NonLazy();
  }
};

}  // namespace game
