#pragma once
// RegularLevelGameplay: the tap rules of a regular level. It turns the touch logics' events into
// finds, penalties and effects, and counts the level's statistics on the one-second tick.
//
//   auto gameplay = std::make_shared<RegularLevelGameplay>(gameService, missClickSettings, crossVfx, vsfx,
//                                                          adShowState, dialogsShowState, analytics);
//   gameplay->Initialize(presenter);             // subscribes to the presenter's touch logics
//   auto c = gameplay->OnCompleted.Subscribe([&] { Win(); });
//   gameplay->StartGameTimer();                  // statistics tick (LevelGameplay)
//   gameplay->Dispose();                         // the four handlers unsubscribed, tick stopped
//
// The touch subscriptions, blocked touches, miss analytics and the tick are LevelTapGameplay's.
//
// Rules:
// - A find with less than 1 s on the countdown is ignored entirely.
// - OnCompleted is raised once, after the find that collected the last item; every earlier find
//   passes the interstitial gate (ICollectLevelItem) instead.
// - Handlers run inside the touch logics' events; a handler of OnCompleted may dispose the level.
// Main thread only.
#include <memory>

#include "game/economy/ads/i_ad_show_state.h"
#include "game/level/play/gameplay_collaborators.h"
#include "game/level/play/level_tap_gameplay.h"
#include "game/level/touch/miss_click_settings.h"
#include "game/level/vfx/cross_vfx_service.h"
#include "game/level/vfx/regular_vsfx_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/event.h"
#include "platform/base/vector.h"
#include "platform/di/deps.h"

namespace game {

class LevelRegularPresenter;
class SelectableItem;

class RegularLevelGameplay final : public LevelTapGameplay<LevelRegularPresenter> {
 public:
  static constexpr float kMinimumTimeToFind = 1.0f;

  // The container makes one gameplay per level, so each collaborator is included whole above.
  using Inject = platform::di::Deps<ICollectLevelItem, MissClickSettings, CrossVFXService, RegularVSFXService,
                                    IAdShowState, IDialogsShowState, IAnalyticsService>;

  // ArgumentNullException naming the missing type.
  RegularLevelGameplay(std::shared_ptr<ICollectLevelItem> gameService, std::shared_ptr<MissClickSettings> missClickSettings,
                       std::shared_ptr<CrossVFXService> crossVFXService,
                       std::shared_ptr<RegularVSFXService> regularVSFXService, std::shared_ptr<IAdShowState> adSystem,
                       std::shared_ptr<IDialogsShowState> viewDialogService,
                       std::shared_ptr<IAnalyticsService> analyticsService);

  platform::Event<> OnCompleted;

  // ArgumentNullException naming the missing type; InvalidOperationException on a second call. Returns this.
  RegularLevelGameplay& Initialize(std::shared_ptr<LevelRegularPresenter> presenter);

 protected:
  void OnItemSelected(SelectableItem& item, platform::Vector3 point) override;
  void OnMissClicked(platform::Vector3 point) override;

 private:
  std::shared_ptr<RegularVSFXService> _regularVSFXService;
};

}  // namespace game
