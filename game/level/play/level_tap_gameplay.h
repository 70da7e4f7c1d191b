#pragma once
// LevelTapGameplay<Presenter>: what both level kinds' tap rules share. It holds the collaborators
// both use, subscribes the presenter's touch logics in one fixed order (item selected, block
// clicked, touch blocked, miss clicked), answers a blocked touch and a tap on a blocker the same way
// for both kinds, sends the miss-click analytics and counts the statistics on the one-second tick.
// A kind decides what an item tap and a miss mean.
//
//   class RegularLevelGameplay final : public LevelTapGameplay<LevelRegularPresenter> {
//     RegularLevelGameplay& Initialize(std::shared_ptr<LevelRegularPresenter> p) {
//       Attach(std::move(p), "[RegularLevelGameplay] Initialize was called twice.");
//       return *this;
//     }
//     void OnItemSelected(SelectableItem&, platform::Vector3) override;
//     void OnMissClicked(platform::Vector3) override;
//   };
//
// Rules:
// - The constructor stores without checking, so that a kind can check all its collaborators in its
//   own parameter order (ThrowIfAnyNull) and name the first missing one.
// - The handlers reach the gameplay through a weak handle: the touch logics are the presenter's and
//   may raise while the gameplay is being torn down. Dispose (also run by the destructor) stops the
//   tick and drops every handler, a kind's own subscriptions in _connections included.
// Made for LevelRegularPresenter and LevelStuffPresenter only (instantiated in the .cpp).
// Main thread only.
#include <memory>

#include "game/core/class_extensions.h"
#include "game/economy/ads/i_ad_show_state.h"
#include "game/level/play/gameplay_collaborators.h"
#include "game/level/play/level_gameplay.h"
#include "platform/base/event.h"
#include "platform/base/vector.h"

namespace game {

class CrossVFXService;
class IAnalyticsService;
class LevelRegularPresenter;
class LevelStuffPresenter;
class SelectableItem;
struct LevelStatistics;
struct MissClickSettings;

template <class Presenter>
class LevelTapGameplay : public LevelGameplay {
 public:
  ~LevelTapGameplay() override;

  void Dispose();

 protected:
  LevelTapGameplay(std::shared_ptr<ICollectLevelItem> gameService, std::shared_ptr<MissClickSettings> missClickSettings,
                   std::shared_ptr<CrossVFXService> crossVFXService, std::shared_ptr<IAdShowState> adSystem,
                   std::shared_ptr<IDialogsShowState> viewDialogService,
                   std::shared_ptr<IAnalyticsService> analyticsService);

  // ArgumentNullException naming the type of the first missing collaborator, in the order given.
  template <typename... P>
  static void ThrowIfAnyNull(const P&... collaborators) {
    (ClassExtensions::ThrowIfNull(collaborators), ...);
  }

  // Takes the presenter and subscribes the touch handlers. ArgumentNullException naming the missing type;
  // InvalidOperationException with `twiceMessage` on a second call.
  void Attach(std::shared_ptr<Presenter> presenter, const char* twiceMessage);

  void OnGameplayTimerTick() override;
  virtual void OnItemSelected(SelectableItem& item, platform::Vector3 point) = 0;
  virtual void OnMissClicked(platform::Vector3 point) = 0;

  // A world point of the picture as picture coordinates (origin at its lower-left corner).
  platform::Vector2 ToPicturePoint(platform::Vector3 point) const;
  void SendMissClick(platform::Vector3 point, float penalty);

  std::shared_ptr<ICollectLevelItem> _gameService;
  std::shared_ptr<MissClickSettings> _missClickSettings;
  std::shared_ptr<CrossVFXService> _crossVFXService;
  std::shared_ptr<IAdShowState> _adSystem;
  std::shared_ptr<IDialogsShowState> _viewDialogService;
  std::shared_ptr<IAnalyticsService> _analyticsService;

  std::shared_ptr<Presenter> _presenter;
  LevelStatistics* _statistics = nullptr;  // the presenter's, which outlives every handler
  platform::ConnectionBag _connections;

 private:
  void OnTouchBlocked(platform::Vector3 point);
  void OnBlockClicked(platform::Vector3 point);
};

extern template class LevelTapGameplay<LevelRegularPresenter>;
extern template class LevelTapGameplay<LevelStuffPresenter>;

}  // namespace game
