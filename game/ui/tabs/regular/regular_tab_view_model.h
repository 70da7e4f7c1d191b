#pragma once
// RegularTabViewModel: the menu's main tab. It keeps the play button's level number current, starts
// the next regular level, shows the character progress, and after every return from a level commits
// that progress and animates the polaroid's stars, blocking input while it runs. A star that
// completes the picture plays the whole completion (about 7.9 s): the bar fills, the rooms icon
// bounces, the splash flashes over the picture (SplashDialogViewModel) and flies to the rooms tab's
// button, whose badge pops when that tab is not current, and the next picture comes in.
//
//   auto regular = tabsService->GetTabViewModel<RegularTabViewModel>();
//   regular->StarsInPaloroid();      // the stars count the polaroid shows now
//
// The view is made hidden when the tabs are built (Initialize(container)) and lives to the end of the
// process; every subscription is dropped in UnSubscribeView or OnViewDisposed. The animation sequence
// belongs to the polaroid; whatever ends it (completion, or the view going) unblocks the interface
// and disposes the splash, which lives only for the completion.
// The menu offers get their chance after the return's refresh (OfferManager::TryShowOfferInMenu; after
// a completed picture the hidden-stuff play offer first); the offer area holds the offer widgets.
// Without the offer services (tests that build the tab alone) those steps do nothing.
// Main thread only.
#include <memory>

#include "game/core/device/blocking_service.h"
#include "game/core/device/i_delayed_call_service.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/economy/offers/offer_manager.h"
#include "game/economy/offers/play_offer_services.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/core/settings/settings_catalogue.h"
#include "game/level/progression/progression_settings.h"
#include "game/level/progression/regular_level_progression_service.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/tabs/regular/polaroid_plan.h"
#include "game/ui/tabs/regular/splash_dialog_view_model.h"
#include "game/ui/tabs/regular/ui_regular_tab.h"
#include "game/ui/tabs/regular/widgets/widgets_service.h"
#include "game/ui/vm/view_model_kinds.h"

namespace game {

class MenuScreenTabsService;
class ViewModelService;

class RegularTabViewModel final : public ViewModelTab<UIRegularTab> {
 public:
  static constexpr float kShowProgressionDelay = 1.0f;
  static constexpr float kBarSeconds = 0.66f;
  static constexpr const char* kPlayLevelKey = "ui.main_screen.play_level";

  using Inject = platform::di::Deps<MenuScreenTabsService, GameManager, GameService, LevelManager,
                                    RegularLevelProgressionService, StarsProgressionService, SettingsCatalogue,
                                    GamePlayDataService, LocalizationSystem, BlockingService, IDelayedCallService,
                                    ViewModelService, platform::di::Optional<RegularTabWidgetsService>,
                                    platform::di::Optional<OfferManager>,
                                    platform::di::Optional<HiddenStuffOfferService>>;
  RegularTabViewModel(std::shared_ptr<MenuScreenTabsService> menuScreenTabsService,
                      std::shared_ptr<GameManager> gameManager, std::shared_ptr<GameService> gameService,
                      std::shared_ptr<LevelManager> levelManager,
                      std::shared_ptr<RegularLevelProgressionService> regularLevelProgressionService,
                      std::shared_ptr<StarsProgressionService> starsProgressionService,
                      std::shared_ptr<SettingsCatalogue> settingsCatalogue,
                      std::shared_ptr<GamePlayDataService> gamePlayDataService,
                      std::shared_ptr<LocalizationSystem> localizationSystem,
                      std::shared_ptr<BlockingService> blockingService,
                      std::shared_ptr<IDelayedCallService> delayedCallService,
                      std::shared_ptr<ViewModelService> viewModelService,
                      std::shared_ptr<RegularTabWidgetsService> regularTabWidgetsService = nullptr,
                      std::shared_ptr<OfferManager> offerManager = nullptr,
                      std::shared_ptr<HiddenStuffOfferService> hiddenStuffOfferService = nullptr);

  int32_t StarsInPaloroid() const { return starsInPaloroid; }
  bool IsAnimating() const { return _isAnimating; }
  // The splash of the completion that runs now; null otherwise.
  std::shared_ptr<SplashDialogViewModel> Splash() const { return _splash.lock(); }

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewCreated() override;
  void OnViewDisposed() override;

 private:
  void OnStartButtonClicked();
  void OnLevelLeaved();
  void UpdateLevelText();
  void RefreshProgression();
  void TryShowProgression();
  void OnProgressionChanged();
  void OnStarsChanged();
  void RefreshPolaroidInstant();
  void RefreshPolaroidAnimated();
  void UpdateBar(float curr, int32_t max);
  void NotifyStuffTab();
  void HideSplash(platform::Vector3 from);
  // Where the rooms tab's button sits in the world; `fallback` when the tab bar has none.
  platform::Vector3 StuffTabButtonPosition(platform::Vector3 fallback) const;
  void EndAnimation();
  void TryShowOfferInMenu();
  // The hidden-stuff play offer, else the menu offers.
  void TryShowOffersAfterPicture();

  std::weak_ptr<MenuScreenTabsService> _menuScreenTabsService;  // weak: the tabs service holds this tab
  std::shared_ptr<GameManager> _gameManager;
  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<RegularLevelProgressionService> _regularLevelProgressionService;
  std::shared_ptr<StarsProgressionService> _starsProgressionService;
  std::vector<StuffProgression> _starRanges;  // the stars service's ranges, from the same settings file
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<BlockingService> _blockingService;
  std::shared_ptr<IDelayedCallService> _delayedCallService;
  std::weak_ptr<ViewModelService> _viewModelService;  // weak: the registry holds this tab
  std::weak_ptr<SplashDialogViewModel> _splash;        // the registry owns it while it runs
  std::shared_ptr<RegularTabWidgetsService> _regularTabWidgetsService;
  std::shared_ptr<OfferManager> _offerManager;
  std::shared_ptr<HiddenStuffOfferService> _hiddenStuffOfferService;

  int32_t starsInPaloroid = 0;
  bool _isAnimating = false;
  platform::ScopedConnection _startClicked;
  platform::ScopedConnection _levelLeaved;
  platform::ScopedConnection _levelNumberChanged;
  platform::ScopedConnection _progressionChanged;
  platform::ScopedConnection _starsChanged;
};

}  // namespace game
