#pragma once
// StuffLevelGameplay: the tap rules of a hidden-stuff level: goals found in any order or goal after
// goal, denied taps and bare-picture taps costing in-level lives, the win when every goal item is
// collected and the loss when the lives reach 0. It counts the level's statistics on the tick.
//
//   auto gameplay = createManager->Instantiate<StuffLevelGameplay>();
//   gameplay->Initialize(presenter);             // subscribes to the presenter's touch logics
//   auto c = gameplay->OnFailed.Subscribe([&] { OpenFailDialog(); });
//   gameplay->StartGameTimer();                  // statistics tick (LevelGameplay)
//   presenter->Model().RestoreLives();           // a rewarded restore: the level plays on
//   gameplay->Dispose();                         // handlers unsubscribed, tick stopped
//
// The touch subscriptions, blocked touches, miss analytics and the tick are LevelTapGameplay's.
//
// Rules:
// - An item tap on a step-by-step picture finds the item only when the first open goal lists it; an
//   item of a later open goal only shakes (no life lost); an item of no open goal is denied with a
//   miss, which costs a life through the miss-click logic. Any-order pictures find any goal item.
// - Every item tap that does not complete the level passes the "collect_level_item" gate
//   (ICollectLevelItem), unless the level has ended.
// - OnCompleted and OnFailed are each raised at most once per ending, last in their handler, and a
//   handler may dispose the level.
// - An ended level ignores item taps and misses. A failed level whose lives are restored (LivesCount
//   back above 0) plays on: IsEnded is cleared. A won level stays ended.
// Main thread only.
#include <memory>

#include "game/economy/ads/i_ad_show_state.h"
#include "game/level/play/gameplay_collaborators.h"
#include "game/level/play/level_tap_gameplay.h"
#include "game/level/touch/miss_click_settings.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/stuff_vsfx_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/color.h"
#include "platform/base/event.h"
#include "platform/base/vector.h"
#include "platform/di/deps.h"

namespace game {

class LevelStuffImage;
class LevelStuffItem;
class LevelStuffPresenter;
class SelectableItem;

class StuffLevelGameplay final : public LevelTapGameplay<LevelStuffPresenter> {
 public:
  // The UI palette's colours for a found item and for an item denied with a miss.
  static constexpr platform::Color kLevelItemSelectedGoal{0.6f, 0.6f, 0.6f, 1.0f};
  static constexpr platform::Color kLevelItemSelectedSet{0.6f, 0.6f, 0.6f, 1.0f};

  using Inject = platform::di::Deps<ICollectLevelItem, MissClickSettings, StuffVSFXService, CrossVFXService,
                                    IAdShowState, IDialogsShowState, IAnalyticsService>;

  // ArgumentNullException naming the missing type.
  StuffLevelGameplay(std::shared_ptr<ICollectLevelItem> gameService, std::shared_ptr<MissClickSettings> missClickSettings,
                     std::shared_ptr<StuffVSFXService> stuffVSFXService, std::shared_ptr<CrossVFXService> crossVFXService,
                     std::shared_ptr<IAdShowState> adSystem, std::shared_ptr<IDialogsShowState> viewDialogService,
                     std::shared_ptr<IAnalyticsService> analyticsService);

  platform::Event<> OnCompleted;
  platform::Event<> OnFailed;

  bool IsEnded() const { return _isEnded; }

  // ArgumentNullException naming the missing type; InvalidOperationException on a second call. Returns this.
  StuffLevelGameplay& Initialize(std::shared_ptr<LevelStuffPresenter> presenter);

 protected:
  void OnItemSelected(SelectableItem& item, platform::Vector3 point) override;
  void OnMissClicked(platform::Vector3 point) override;

 private:
  void OnLivesChanged();
  void Found(LevelStuffItem& item, platform::Vector3 point);
  void DenyWithMiss(LevelStuffItem& item, platform::Vector3 point);

  std::shared_ptr<StuffVSFXService> _stuffVSFXService;
  bool _isEnded = false;
  bool _isFailed = false;
};

}  // namespace game
