#pragma once
// The hidden-stuff record of a new player: one zero per level of the catalogue, in its flat order.
// Its length is also what an old player's list is fitted to.
#include <memory>

#include "game/core/storage/i_first_launch_writer.h"
#include "game/level/stuff/search_stuff_settings.h"
#include "platform/di/deps.h"

namespace game {

class StuffFirstLaunchWriter final : public IFirstLaunchWriter {
 public:
  using Inject = platform::di::Deps<SearchStuffSettings>;
  explicit StuffFirstLaunchWriter(std::shared_ptr<SearchStuffSettings> settings);

  void Register(FirstLaunchRecords& records) const override;

 private:
  std::shared_ptr<SearchStuffSettings> _settings;
};

}  // namespace game
