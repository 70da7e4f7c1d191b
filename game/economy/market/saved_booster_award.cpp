/*
 * Adds a bought booster's count to the saved record that matches its payload type, and throws when
 * no record can be chosen or found.
 */
#include "game/economy/market/saved_booster_award.h"

#include <typeinfo>

#include "game/core/class_extensions.h"
#include "platform/base/exceptions.h"

namespace game {

SavedBoosterAward::SavedBoosterAward(std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)) {}

void SavedBoosterAward::Award(const std::string& /*reason*/, const BoosterProduct& booster) {
  auto& storage = _gamePlayDataService->GamePlayData()->StorageData();
  std::shared_ptr<storage::BoosterData> record;
  // Null is tested first because typeid on a dereferenced null pointer throws std::bad_typeid. The
  // comparison is by exact type, so a class derived from HelpFindData would not match.
  if (booster.Data && typeid(*booster.Data) == typeid(HelpFindData)) {
    record = storage.HelpFindBooster().GetData();
  } else if (booster.Data && typeid(*booster.Data) == typeid(AddTimeData)) {
    record = storage.AddTimeBooster().GetData();
  } else {
    throw platform::ArgumentNullException("BoosterProduct.Data");
  }
  // The document's loader fills every missing record before any service is made.
  if (!record) throw platform::InvalidOperationException("SavedBoosterAward: the booster record is missing");
  // Adds to the stock: 2 held and 3 bought give 5.
  record->SetItemsCount(record->ItemsCount() + booster.Count);
}

}  // namespace game
