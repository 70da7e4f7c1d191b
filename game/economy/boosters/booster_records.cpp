/*
 * Every accessor goes through Ensure, which returns the record in the document's slot or creates,
 * stores and saves a new one. Nothing is cached here, so callers work on the document's own record
 * and their changes go out with its next save. Of picks the accessor by type and returns the
 * record as its common base.
 */
#include "game/economy/boosters/booster_records.h"

#include <stdexcept>

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game {

namespace {

// R must be constructible from a start count and a zero, as the three booster records are. The key
// serves only the log line.
template <typename R>
std::shared_ptr<R> Ensure(GamePlayDataService& service, storage::RecordSlot<R>& slot, int32_t startCount, const char* key) {
  auto record = slot.GetData();
  if (!record) {
    platform::Log::Warning(platform::Format("[BoosterRecords] \"{0}\" was missing: put back with {1}.", key, startCount));
    record = std::make_shared<R>(startCount, 0);
    // The slot is filled before Save; otherwise the document would be written without the record,
    // and the caller would change one that the document doesn't hold.
    slot.SetData(record);
    service.Save();
  }
  return record;
}

}  // namespace

BoosterRecords::BoosterRecords(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                               std::shared_ptr<BoostersSettings> settings)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _settings(ClassExtensions::ThrowIfNull(settings)) {
  // Called for the repair alone, so the document must already be available when this object is
  // built.
  AddTime();
  HelpFind();
  Projector();
}

std::shared_ptr<storage::AddTimeBoosterData> BoosterRecords::AddTime() const {
  auto& storage = _gamePlayDataService->GamePlayData()->StorageData();
  return Ensure(*_gamePlayDataService, storage.AddTimeBooster(), _settings->AddTimeBoosterSettings.AddTimeCountOnStart,
                "player_booster_add_time");
}

std::shared_ptr<storage::HelpFindBoosterData> BoosterRecords::HelpFind() const {
  auto& storage = _gamePlayDataService->GamePlayData()->StorageData();
  return Ensure(*_gamePlayDataService, storage.HelpFindBooster(), _settings->HelpFindBoosterSettings.HelpsCountOnStart,
                "player_booster_help_find");
}

std::shared_ptr<storage::ProjectorBoosterData> BoosterRecords::Projector() const {
  auto& storage = _gamePlayDataService->GamePlayData()->StorageData();
  return Ensure(*_gamePlayDataService, storage.ProjectorBooster(),
                _settings->ProjectorBoosterSettings.ProjectorCountOnStart, "player_booster_projector");
}

std::shared_ptr<storage::BoosterData> BoosterRecords::Of(BoosterType type) const {
  switch (type) {
    case BoosterType::AddTime:
      return AddTime();
    case BoosterType::HelpFind:
      return HelpFind();
    case BoosterType::Projector:
      return Projector();
  }
  // Reached only by a value outside the enum, for example 0 cast to BoosterType.
  throw std::invalid_argument(platform::Format("[BoosterRecords] No booster of type {0}.", static_cast<int>(type)));
}

}  // namespace game
