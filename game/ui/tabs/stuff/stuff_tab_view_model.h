#pragma once
// StuffTabViewModel: the rooms tab. It browses the hidden-stuff rooms one at a time (left and right)
// and starts the next hidden-stuff level with the play button. That level is the first one not yet
// completed among the rooms the stars have unlocked, not the room on screen; the play button is only
// enabled while that level's room is on screen.
//
//   auto rooms = tabsService->GetTabViewModel<StuffTabViewModel>();
//   int32_t index = rooms->Model().GetCurrentLevelIndex();   // the level a start builds, -1 for none
//   rooms->TryStartLevel();                                  // false: nothing to start, refused
//
// The model also answers IStuffLevelIndexSource (RoomModelPtr) so the level start reads the same rule.
// The view is made hidden when the tabs are built and keeps its subscriptions until UnSubscribeView;
// the level-leave subscription lives from Initialize to Dispose. Handlers hold the view model weakly.
// The room pictures are live copies of the catalogue's room templates in the level scene, made by the
// model's room factory and swapped, parked and shown by StuffRoom(); a swap still waiting for its
// frame ends when the view model is disposed. Main thread only.
#include <memory>

#include "game/core/factory/create_manager.h"
#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/flow/game_service.h"
#include "game/level/flow/level_manager.h"
#include "game/level/progression/stars_progression_service.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/tabs/stuff/stuff_room_handler.h"
#include "game/ui/tabs/stuff/stuff_room_model.h"
#include "game/ui/tabs/stuff/ui_stuff_tab.h"
#include "game/ui/views/view_service.h"
#include "game/ui/vm/view_model_kinds.h"
#include "platform/async/cancellation.h"
#include "platform/di/deps.h"

namespace game {

class MenuScreenTabsService;
class Tab;

class StuffTabViewModel final : public ViewModelTab<UIStuffTab> {
 public:
  static constexpr const char* kPlayKey = "ui.main_screen.stuff.play";

  using Inject = platform::di::Deps<SearchStuffSettings, GameService, LevelManager, GameManager, MenuScreenTabsService,
                                    LocalizationSystem, StarsProgressionService, GamePlayDataService, CreateManager,
                                    ViewService>;
  // ArgumentNullException with the parameter's name for any missing collaborator.
  StuffTabViewModel(std::shared_ptr<SearchStuffSettings> searchStuffSettings, std::shared_ptr<GameService> gameService,
                    std::shared_ptr<LevelManager> levelManager, std::shared_ptr<GameManager> gameManager,
                    std::shared_ptr<MenuScreenTabsService> menuScreenTabsService,
                    std::shared_ptr<LocalizationSystem> localizationSystem,
                    std::shared_ptr<StarsProgressionService> starsProgressionService,
                    std::shared_ptr<GamePlayDataService> gamePlayDataService,
                    std::shared_ptr<CreateManager> createManager, std::shared_ptr<ViewService> viewService);

  using ViewModelTab<UIStuffTab>::Initialize;
  void Initialize() override;
  void Dispose() override;

  StuffRoomModel& Model() { return *_model; }
  const std::shared_ptr<StuffRoomModel>& RoomModelPtr() const { return _model; }
  StuffRoomHandler& StuffRoom() { return *_stuffRoom; }

  void NextRoom();
  void PrevRoom();
  // The play entry: starts the selected level when the button is interactable and a level is left.
  // Returns whether a start was asked of the game service.
  bool TryStartLevel();
  void UpdateUI();

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;

 private:
  bool IsCurrentTab() const;
  void OnPrepared();
  void OnStartLeaving();
  void OnStarsChanged();
  void OnTabChanged(Tab& tab);

  std::shared_ptr<SearchStuffSettings> _searchStuffSettings;
  std::shared_ptr<GameService> _gameService;
  std::shared_ptr<LevelManager> _levelManager;
  std::shared_ptr<GameManager> _gameManager;
  std::weak_ptr<MenuScreenTabsService> _menuScreenTabsService;  // weak: the tabs service holds this tab
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  std::shared_ptr<StarsProgressionService> _starsProgressionService;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<CreateManager> _createManager;
  std::shared_ptr<ViewService> _viewService;
  std::shared_ptr<StuffRoomModel> _model;
  platform::async::CancellationTokenSource _lifetime;
  std::shared_ptr<StuffRoomHandler> _stuffRoom;

  platform::ScopedConnection _startLeaving;
  platform::ScopedConnection _tabChanged;
  platform::ScopedConnection _leftClicked;
  platform::ScopedConnection _rightClicked;
  platform::ScopedConnection _startClicked;
  platform::ScopedConnection _starsChanged;
};

}  // namespace game
