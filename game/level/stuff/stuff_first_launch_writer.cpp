/*
 * Registers a factory that sizes a new player's hidden-stuff record from the catalogue.
 */
#include "game/level/stuff/stuff_first_launch_writer.h"

#include <vector>

#include "game/core/class_extensions.h"
#include "game/core/storage/records/stuff_data.h"

namespace game {

StuffFirstLaunchWriter::StuffFirstLaunchWriter(std::shared_ptr<SearchStuffSettings> settings)
    : _settings(ClassExtensions::ThrowIfNull(settings)) {}

void StuffFirstLaunchWriter::Register(FirstLaunchRecords& records) const {
  // Captures the shared settings rather than this, and counts the levels only when the factory
  // runs.
  records.Set<storage::StuffData>([settings = _settings] {
    return std::make_shared<storage::StuffData>(std::vector<int32_t>(settings->allLevels.size(), 0));
  });
}

}  // namespace game
