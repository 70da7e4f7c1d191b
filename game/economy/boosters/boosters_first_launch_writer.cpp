/*
 * Registers one factory for each booster record, which builds it from that booster's start count
 * in the settings.
 */
#include "game/economy/boosters/boosters_first_launch_writer.h"

#include "game/core/class_extensions.h"
#include "game/core/storage/records/booster_data.h"

namespace game {

BoostersFirstLaunchWriter::BoostersFirstLaunchWriter(std::shared_ptr<BoostersSettings> settings)
    : _settings(ClassExtensions::ThrowIfNull(settings)) {}

void BoostersFirstLaunchWriter::Register(FirstLaunchRecords& records) const {
  // The factories capture this shared pointer, not the writer, so they stay valid after the writer
  // is gone.
  auto settings = _settings;
  // The count is read when the factory runs, not at registration; by default this gives 2 help
  // finds.
  records.Set<storage::HelpFindBoosterData>([settings] {
    return std::make_shared<storage::HelpFindBoosterData>(settings->HelpFindBoosterSettings.HelpsCountOnStart, 0);
  });
  records.Set<storage::AddTimeBoosterData>([settings] {
    return std::make_shared<storage::AddTimeBoosterData>(settings->AddTimeBoosterSettings.AddTimeCountOnStart, 0);
  });
  records.Set<storage::ProjectorBoosterData>([settings] {
    return std::make_shared<storage::ProjectorBoosterData>(settings->ProjectorBoosterSettings.ProjectorCountOnStart,
                                                           0);
  });
}

}  // namespace game
