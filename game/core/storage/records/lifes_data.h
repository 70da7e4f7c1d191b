#pragma once
// LifesData: the saved lives ("player_lifes" in the document "data").
//
//   auto lives = storage.Lives().GetData();        // the live record; null when missing
//   auto c = lives->OnChanged.Subscribe([&] { ShowLives(); });
//   lives->SetLivesCount(lives->LivesCount() - 1); // raises OnChanged, even when the count stays
//   lives->remainingTime = 42.0f;                  // raises nothing
//   gamePlayDataService->Save();                   // the owner saves the document
//
// JSON: {"$type": "Game.Systems.StorageSystem.LifesData, Hideaway", "remainingTime": 0.0,
// "LivesCount": 5}.
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/core/storage/observable.h"
#include "game/core/storage/serialization/record_reader.h"
#include "game/core/storage/serialization/stored_value.h"

namespace game::storage {

class LifesData final : public StoredRecord, public IObservable {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.LifesData";

  LifesData() = default;
  LifesData(int32_t livesCount, float remainingTime) : remainingTime(remainingTime), _lifesCount(livesCount) {}

  // Seconds until the next life.
  float remainingTime = 0.0f;

  int32_t LivesCount() const { return _lifesCount; }
  void SetLivesCount(int32_t value);

  std::string_view TypeName() const override { return kTypeName; }
  void WriteMembers(JsonTextWriter& writer) const override;
  static std::shared_ptr<LifesData> Read(const RecordReader& reader);

 private:
  int32_t _lifesCount = 0;
};

}  // namespace game::storage
