#pragma once
// The lives record of a new player: AddLivesCountOnStart lives and no refill under way.
#include <memory>

#include "game/core/storage/i_first_launch_writer.h"
#include "game/economy/lives/lives_settings.h"
#include "platform/di/deps.h"

namespace game {

class LivesFirstLaunchWriter final : public IFirstLaunchWriter {
 public:
  using Inject = platform::di::Deps<LivesSettings>;
  explicit LivesFirstLaunchWriter(std::shared_ptr<LivesSettings> settings);

  void Register(FirstLaunchRecords& records) const override;

 private:
  std::shared_ptr<LivesSettings> _settings;
};

}  // namespace game
