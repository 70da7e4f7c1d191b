#pragma once
// The three booster records of a new player: each booster's ...CountOnStart, never used.
#include <memory>

#include "game/core/storage/i_first_launch_writer.h"
#include "game/economy/boosters/boosters_settings.h"
#include "platform/di/deps.h"

namespace game {

class BoostersFirstLaunchWriter final : public IFirstLaunchWriter {
 public:
  using Inject = platform::di::Deps<BoostersSettings>;
  explicit BoostersFirstLaunchWriter(std::shared_ptr<BoostersSettings> settings);

  void Register(FirstLaunchRecords& records) const override;

 private:
  std::shared_ptr<BoostersSettings> _settings;
};

}  // namespace game
