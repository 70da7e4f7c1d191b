/*
 * Picks an uncollected item, moves the camera to it and charges one booster. The two Use overloads
 * differ in how they choose the item and which highlight they pass; both hand over to Play, which
 * runs the move, the bookkeeping and the event. The stored sequence doubles as the busy flag:
 * while it is active, IsPlaying makes further uses return false.
 */
#include "game/level/boosters/help_find_booster_service.h"

#include "game/core/class_extensions.h"
#include "game/core/utils/engine/tween_extensions.h"
#include "game/level/boosters/booster_hint_parameters.h"
#include "game/level/camera/camera_controller.h"
#include "game/level/camera/camera_pinch_logic.h"
#include "game/level/camera/level_regular_camera.h"
#include "game/level/camera/level_stuff_camera.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_regular_view_model.h"
#include "game/level/items/level_stuff_image.h"
#include "game/level/items/level_stuff_item.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"

namespace game {

HelpFindBoosterService::HelpFindBoosterService(std::shared_ptr<BoostersSettings> settings,
                                               std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                               std::shared_ptr<IAnalyticsService> analyticsService)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _records(_gamePlayDataService, _settings) {}

// Shared by both level kinds; the presenter and item types only need the members used here. The
// definition can stay in this file because both callers are below.
template <class Presenter, class Item, class Highlight>
bool HelpFindBoosterService::Play(Presenter& presenter, Item& item, Highlight highlight) {
  auto& camera = presenter.Camera();
  camera.PinchLogic().SetZoomToMin();
  if (_sequence && _sequence->IsActive()) _sequence->Kill(false);
  _sequence = camera.DoMoveTo(item.transform().Position());
  // Without a move nothing has been charged yet, so returning here leaves the stock and the counts
  // as they were.
  if (!_sequence) return false;
  // The callback runs after the move, when the item may be gone, so it holds a Ref and tests it
  // instead of keeping a plain reference.
  _sequence->AppendCallback([ref = platform::Ref<Item>(&item), highlight] {
    if (ref) highlight(*ref);
  });
  // Keeps the sequence active for another 0.66 seconds, so that a new use cannot start during the
  // highlight.
  _sequence->AppendInterval(kBlinkSeconds);

  // The booster is charged as the move starts, so a level left halfway does not give it back.
  auto record = _records.HelpFind();
  ++record->useCount;
  record->SetItemsCount(record->ItemsCount() - 1);
  presenter.LevelStatistics().HintShowUseOnLevel += 1;
  _gamePlayDataService->Save();

  std::string coordinates;
  // Without a controller the event still goes out, with the coordinates left empty.
  if (auto* controller = camera.CameraController()) coordinates = controller->Borders().GetCoordinatesFromImage();
  _analyticsService->SendEvent(std::make_shared<HintUseAnalyticsEvent>(
                                   "show_part", HintTarget{item.gameObject().Name(), coordinates},
                                   BoosterHintParameters(presenter)),
                               true);
  OnUsed.Raise();
  return true;
}

bool HelpFindBoosterService::Use(LevelRegularPresenter* presenter) {
  if (!presenter || IsPlaying()) return false;
  std::vector<LevelItem*> items;
  for (const auto& selectable : presenter->GetNonCollectedItems()) {
    // Anything that is not a LevelItem is skipped, so the random choice covers only items that can
    // blink.
    if (auto* item = dynamic_cast<LevelItem*>(selectable.Get())) items.push_back(item);
  }
  if (items.empty()) return false;
  auto& random = _random ? *_random : platform::tween::RandomSource::Shared();
  // The empty check above guarantees a valid index: three items allow 0, 1 and 2.
  LevelItem& item = *items[static_cast<size_t>(random.Range(0, static_cast<int>(items.size())))];
  return Play(*presenter, item, [](LevelItem& target) { target.AnimationBlick(); });
}

bool HelpFindBoosterService::Use(LevelStuffPresenter* presenter) {
  if (!presenter || IsPlaying() || !presenter->Image()) return false;
  LevelStuffItem* first = nullptr;
  // Takes goals in list order: if the first group is fully collected, the search goes on to the
  // second. Null entries are skipped.
  for (const auto& goal : presenter->Image()->goals) {
    for (const auto& item : goal.goals) {
      if (item && !item->IsCollected()) {
        first = item.Get();
        break;
      }
    }
    // The inner break leaves only one group, so this one is needed to keep the first match from
    // being overwritten by a later group.
    if (first) break;
  }
  if (!first) return false;
  return Play(*presenter, *first, [](LevelStuffItem& target) { TweenExtensions::DoPunchSmaller(target.transform()); });
}

}  // namespace game
