#pragma once
// HelpFindBoosterService: spends one help-find booster: the camera zooms all the way in, travels to
// a hidden item and makes it stand out; the stock goes down by one, its use is counted (saved at
// once) and "hint_use" "show_part" names the item and where the camera stands.
//
//   helpFind->Use(regularPresenter);   // a random uncollected animal, which blinks
//   helpFind->Use(stuffPresenter);     // the first uncollected goal item, which punches
//
// A use while the previous one still plays, or with every item collected, does nothing and spends
// nothing (Use returns false). The move belongs to the level's camera, whose disposal kills it, so a
// level left mid-move stops steering the camera and frees the booster for the next level.
// OnUsed is raised after each use (the first-level tutorial waits for it). Main thread only.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/economy/boosters/booster_records.h"
#include "game/economy/boosters/boosters_settings.h"
#include "game/level/play/level_regular_presenter.h"
#include "game/level/play/level_stuff_presenter.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"
#include "platform/tween/random_source.h"
#include "platform/tween/sequence.h"

namespace game {

class HelpFindBoosterService {
 public:
  static constexpr float kBlinkSeconds = 0.66f;

  using Inject = platform::di::Deps<BoostersSettings, GamePlayDataService, IAnalyticsService>;
  // ArgumentNullException naming the missing type.
  HelpFindBoosterService(std::shared_ptr<BoostersSettings> settings, std::shared_ptr<GamePlayDataService> gamePlayDataService,
                         std::shared_ptr<IAnalyticsService> analyticsService);

  bool Use(LevelRegularPresenter* presenter);
  bool Use(LevelStuffPresenter* presenter);
  // The camera move (and the highlight after it) of the last use still plays.
  bool IsPlaying() const { return _sequence && _sequence->IsActive(); }
  std::shared_ptr<storage::HelpFindBoosterData> Record() const { return _records.HelpFind(); }
  void SetRandom(platform::tween::RandomSource* random) { _random = random; }

  platform::Event<> OnUsed;

 private:
  template <class Presenter, class Item, class Highlight>
  bool Play(Presenter& presenter, Item& item, Highlight highlight);

  std::shared_ptr<BoostersSettings> _settings;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  BoosterRecords _records;
  std::shared_ptr<platform::tween::Sequence> _sequence;
  platform::tween::RandomSource* _random = nullptr;
};

}  // namespace game
