#pragma once
// The first-launch values of the records one side of the game owns (the lives, the boosters, the
// market, the hidden-stuff rooms). Each side binds its writer from its installer under this
// interface; GamePlayData takes them all.
//
//   container.BindInterfacesTo<LivesFirstLaunchWriter, IFirstLaunchWriter>().AsSingle();
#include "game/core/storage/first_launch_records.h"

namespace game {

class IFirstLaunchWriter {
 public:
  virtual ~IFirstLaunchWriter() = default;

  virtual void Register(FirstLaunchRecords& records) const = 0;
};

}  // namespace game
