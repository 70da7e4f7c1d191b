#pragma once
// The game's shared clock: OnUpdate every frame, OnSecondsTick every second of scaled game time,
// both for the life of the process. Both loops raise their first event inside the constructor,
// before anyone subscribed; a tick comes one second after the previous tick's handlers ended,
// rounded up to a frame, and time scale 0 stalls the seconds. A handler that throws is logged and
// skipped: the other handlers of that tick run, and so do the later ticks.
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace game {

class TickableService : public platform::Trackable {
 public:
  TickableService();
  ~TickableService();
  TickableService(const TickableService&) = delete;
  TickableService& operator=(const TickableService&) = delete;

  platform::Event<> OnUpdate;
  platform::Event<> OnSecondsTick;

 private:
  static platform::async::Task<void> FrameLoop(platform::Ref<TickableService> self,
                                               platform::async::CancellationToken token);
  static platform::async::Task<void> SecondsLoop(platform::Ref<TickableService> self,
                                                 platform::async::CancellationToken token);

  // Linked to the quit token; cancelled by the destructor, so no loop outlives the service.
  platform::async::CancellationTokenSource _loops;
};

}  // namespace game
