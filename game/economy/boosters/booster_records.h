#pragma once
// BoosterRecords: the three booster stock records of the game document, never missing. A record that
// is absent or could not be read is put back with its booster's start stock (and the document saved),
// so a damaged save costs the player nothing but what was lost, and no booster button reads null.
//
//   BoosterRecords records(gamePlayDataService, settings);   // repairs at construction
//   records.AddTime()->SetItemsCount(records.AddTime()->ItemsCount() - 1);
//   records.Of(BoosterType::HelpFind)->IsEmpty();
//
// Each accessor reads the document's slot again (a reload replaces the records), repairing it when
// it became empty. Main thread only.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/storage/records/booster_data.h"
#include "game/economy/boosters/booster_type.h"
#include "game/economy/boosters/boosters_settings.h"

namespace game {

class BoosterRecords {
 public:
  // ArgumentNullException naming the missing type.
  BoosterRecords(std::shared_ptr<GamePlayDataService> gamePlayDataService, std::shared_ptr<BoostersSettings> settings);

  std::shared_ptr<storage::AddTimeBoosterData> AddTime() const;
  std::shared_ptr<storage::HelpFindBoosterData> HelpFind() const;
  std::shared_ptr<storage::ProjectorBoosterData> Projector() const;
  // std::invalid_argument for a value that is no booster.
  std::shared_ptr<storage::BoosterData> Of(BoosterType type) const;

 private:
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<BoostersSettings> _settings;
};

}  // namespace game
