/*
 * Registers the factory that builds the lives record of a new player.
 */
#include "game/economy/lives/lives_first_launch_writer.h"

#include "game/core/class_extensions.h"
#include "game/core/storage/records/lifes_data.h"

namespace game {

LivesFirstLaunchWriter::LivesFirstLaunchWriter(std::shared_ptr<LivesSettings> settings)
    : _settings(ClassExtensions::ThrowIfNull(settings)) {}

void LivesFirstLaunchWriter::Register(FirstLaunchRecords& records) const {
  // Shares ownership of the settings, so the factory doesn't depend on this writer's lifetime.
  records.Set<storage::LifesData>([settings = _settings] {
    return std::make_shared<storage::LifesData>(settings->AddLivesCountOnStart, 0.0f);
  });
}

}  // namespace game
