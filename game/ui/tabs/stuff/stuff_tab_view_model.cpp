/*
 * Connects the rooms tab's buttons, the star count, tab switches and level leaves to one shared
 * room model and the handler that swaps its pictures. Handlers first change the model or the
 * picture, then call UpdateUI, which works out every button state anew from the model and the star
 * progression. The constructor builds the model before the handler, because the handler shares it.
 * Initialize and Dispose bracket the level-leave subscription, SubscribeView and UnSubscribeView
 * the others. Much of the work is skipped while another tab is current, so OnTabChanged has to
 * catch up when this one is shown.
 */
#include "game/ui/tabs/stuff/stuff_tab_view_model.h"

#include "game/core/class_extensions.h"
#include "game/ui/menu/menu_screen_tabs_service.h"
#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game {

StuffTabViewModel::StuffTabViewModel(std::shared_ptr<SearchStuffSettings> searchStuffSettings,
                                     std::shared_ptr<GameService> gameService,
                                     std::shared_ptr<LevelManager> levelManager,
                                     std::shared_ptr<GameManager> gameManager,
                                     std::shared_ptr<MenuScreenTabsService> menuScreenTabsService,
                                     std::shared_ptr<LocalizationSystem> localizationSystem,
                                     std::shared_ptr<StarsProgressionService> starsProgressionService,
                                     std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                     std::shared_ptr<CreateManager> createManager,
                                     std::shared_ptr<ViewService> viewService)
    : _searchStuffSettings(ClassExtensions::ThrowIfNull(searchStuffSettings)),
      _gameService(ClassExtensions::ThrowIfNull(gameService)),
      _levelManager(ClassExtensions::ThrowIfNull(levelManager)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)),
      _menuScreenTabsService(ClassExtensions::ThrowIfNull(menuScreenTabsService)),
      _localizationSystem(ClassExtensions::ThrowIfNull(localizationSystem)),
      _starsProgressionService(ClassExtensions::ThrowIfNull(starsProgressionService)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _createManager(ClassExtensions::ThrowIfNull(createManager)),
      _viewService(ClassExtensions::ThrowIfNull(viewService)) {
  // The record is looked up on every read: a reset or reloaded save replaces the stored object.
  std::weak_ptr<GamePlayDataService> data = _gamePlayDataService;
  // The model's readers capture weak service pointers and never the view model, so the model keeps
  // neither of them alive.
  std::weak_ptr<StarsProgressionService> stars = _starsProgressionService;
  _model = std::make_shared<StuffRoomModel>(
      [data]() -> std::shared_ptr<storage::StuffData> {
        auto service = data.lock();
        return service ? service->GamePlayData()->StorageData().Stuff().GetData() : nullptr;
      },
      _searchStuffSettings,
      [stars]() -> int32_t {
        // With the service gone the answer is -1, the same value that stands for no room unlocked.
        auto service = stars.lock();
        return service ? service->GetCurrentProgressionIndex() : -1;
      });
  // Held weakly: the model may outlive the container's services while the process shuts down.
  std::weak_ptr<CreateManager> factory = _createManager;
  std::weak_ptr<const SearchStuffSettings> catalogue = _searchStuffSettings;
  _model->SetRoomFactory([factory, catalogue](int32_t room) -> RoomImage* {
    auto createManager = factory.lock();
    auto rooms = catalogue.lock();
    if (!createManager || !rooms) return nullptr;
    // The index has to be a valid catalogue position: operator[] does no check, and -1 would turn
    // into a huge size_t. The reference stays valid through the call because the local rooms
    // pointer holds the catalogue.
    const std::string& key = rooms->rooms[static_cast<size_t>(room)];
    try {
      return &createManager->InstantiateTemplateForComponent<RoomImage>(key);
    } catch (const std::exception& error) {
      platform::Log::Error(platform::Format("[StuffTabViewModel] Room picture '{0}' could not be made ({1}); the room "
                                            "is browsed without a picture",
                                            key, error.what()));
      return nullptr;
    }
  });
  // The token ties the handler's waiting work to _lifetime, which Dispose cancels.
  _stuffRoom = std::make_shared<StuffRoomHandler>(_model, _viewService, _lifetime.Token());
}

void StuffTabViewModel::Initialize() {
  ViewModelTab<UIStuffTab>::Initialize();
  _startLeaving = _levelManager->OnStartLeaving.Subscribe(Weak(&StuffTabViewModel::OnStartLeaving));
}

void StuffTabViewModel::Dispose() {
  // Disconnected first, so a level leave can't ask for a room to be restored once the cancellation
  // below has gone out.
  _startLeaving.Disconnect();
  _lifetime.Cancel();
  ViewModelTab<UIStuffTab>::Dispose();
}

void StuffTabViewModel::SubscribeView() {
  ViewModelTab<UIStuffTab>::SubscribeView();
  if (auto tabs = _menuScreenTabsService.lock()) {
    _tabChanged = tabs->OnTabChanged.Subscribe(Weak(&StuffTabViewModel::OnTabChanged));
  }
  if (UIStuffTab* view = ModelView()) {
    // A room step only moves the model and the picture. UpdateUI has to follow, since both arrows
    // and the play button depend on the room now on screen.
    _leftClicked = view->OnLeftButtonClicked.Subscribe(Weak([](StuffTabViewModel& m) {
      m.PrevRoom();
      m.UpdateUI();
    }));
    _rightClicked = view->OnRightButtonClicked.Subscribe(Weak([](StuffTabViewModel& m) {
      m.NextRoom();
      m.UpdateUI();
    }));
    _startClicked = view->OnStartButtonClicked.Subscribe(Weak(&StuffTabViewModel::TryStartLevel));
  }
  _starsChanged = _starsProgressionService->OnChanged.Subscribe(Weak(&StuffTabViewModel::OnStarsChanged));
  // OnStarsChanged refreshes only while this tab is current in the menu. The direct UpdateUI after
  // it sets the buttons also when the view is still hidden.
  OnStarsChanged();
  UpdateUI();
}

void StuffTabViewModel::UnSubscribeView() {
  _tabChanged.Disconnect();
  _leftClicked.Disconnect();
  _rightClicked.Disconnect();
  _startClicked.Disconnect();
  _starsChanged.Disconnect();
  ViewModelTab<UIStuffTab>::UnSubscribeView();
}

void StuffTabViewModel::NextRoom() { _stuffRoom->NextRoom(); }

void StuffTabViewModel::PrevRoom() { _stuffRoom->PrevRoom(); }

bool StuffTabViewModel::TryStartLevel() {
  UIStuffTab* view = ModelView();
  StartStuffHUD* button = view ? view->StartButton() : nullptr;
  // Without a view or a button this check refuses nothing, and the model's answer below decides
  // alone.
  if (button && !button->IsInteractable) return false;
  // Asked fresh: the button may still look enabled while the record or the stars have moved on.
  if (_model->GetCurrentLevelIndex() == IStuffLevelIndexSource::kNoLevel) {
    platform::Log::Warning("[StuffTabViewModel] No hidden-stuff level is left to start; the start is refused");
    return false;
  }
  _gameService->StartStuffLevel(Weak(&StuffTabViewModel::OnPrepared));
  return true;
}

void StuffTabViewModel::UpdateUI() {
  UIStuffTab* view = ModelView();
  if (!view) return;
  // Example with the selected level in room 2 and stars unlocking up to room 2: on room 1 play is
  // off, left is on (1 > 0) and right is on if the model can go on (1 < 2). On room 2 play is on
  // and right is off, since 2 < 2 fails.
  const bool playable = _model->IsHasRoomItem() && _model->CurrentRoomIndexOnScreen == _model->CurrentRoomIndex;
  if (StartStuffHUD* button = view->StartButton()) button->Enable(playable, false);
  if (auto* left = view->Left()) left->SetActive(_model->CurrentRoomIndexOnScreen > 0);
  if (auto* right = view->Right()) {
    const int32_t unlocked = _starsProgressionService->GetCurrentProgressionIndex();
    // When the progression reports no progress, the star limit is not applied and IsCanNext alone
    // decides.
    right->SetActive(_model->IsCanNext() && (!_starsProgressionService->IsHasProgress() ||
                                             _model->CurrentRoomIndexOnScreen < unlocked));
  }
  if (auto* text = view->StartButtonText()) text->SetText(_localizationSystem->Translate(kPlayKey));
}

bool StuffTabViewModel::IsCurrentTab() const {
  auto tabs = _menuScreenTabsService.lock();
  Tab* current = tabs ? tabs->CurrentTab() : nullptr;
  // The cast brings this to the same interface type as the tab's pointer, so the two addresses can
  // be compared. A missing service or no current tab counts as not current.
  return current && current->ViewModel().get() == static_cast<const ITabViewModel*>(this);
}

// Passed to the game service by TryStartLevel. It hides the room picture for the level, and
// OnStartLeaving brings it back.
void StuffTabViewModel::OnPrepared() {
  if (_model->IsHasRoom()) _stuffRoom->EnableRoom(false);
}

void StuffTabViewModel::OnStartLeaving() {
  if (!_model->IsHasRoom()) return;
  _stuffRoom->Camera().Reset();
  const bool current = IsCurrentTab();
  // The room is restored even when another tab is current, but then with false. The buttons can
  // wait in that case, because OnTabChanged updates them when the tab is shown.
  _stuffRoom->RestoreRoom(current);
  if (current) UpdateUI();
}

void StuffTabViewModel::OnStarsChanged() {
  if (IsCurrentTab() && _gameManager->IsMenu()) UpdateUI();
}

// The tab passed in is ignored; whether this one is shown is asked of the tabs service and the
// game manager.
void StuffTabViewModel::OnTabChanged(Tab&) {
  const bool shown = IsCurrentTab() && _gameManager->IsMenu();
  // Leaving the tab gives the camera back; the selected room's picture is kept ready, parked.
  if (!shown) _stuffRoom->Camera().Reset();
  // Has to run before the comparison below, which would otherwise judge by the old selection.
  _model->UpdateSelection();
  // Selected room 2 with room 1 on screen goes to CreateLastRoom; with 2 on screen the existing
  // picture is only switched on or off. The test for -1 is separate because no selection and no
  // room on screen would otherwise compare as equal.
  if (_model->CurrentRoomIndex == -1 || _model->CurrentRoomIndex != _model->CurrentRoomIndexOnScreen) {
    _stuffRoom->CreateLastRoom(shown);
  } else {
    _stuffRoom->EnableRoom(shown);
  }
  if (shown) UpdateUI();
}

}  // namespace game
