#include "game/core/tick/tickable_service.h"

#include "game/core/time/threading_utils.h"
#include "platform/async/delay.h"
#include "platform/async/frame.h"

namespace game {

TickableService::TickableService()
    : _loops(platform::async::CancellationTokenSource::CreateLinked({ThreadingUtils::QuitToken()})) {
  // Cancelling _loops in the destructor resumes and ends the loops; the Ref guards them all the same.
  FrameLoop(platform::Ref<TickableService>(this), _loops.Token()).Forget();
  SecondsLoop(platform::Ref<TickableService>(this), _loops.Token()).Forget();
}

TickableService::~TickableService() { _loops.Cancel(); }

platform::async::Task<void> TickableService::FrameLoop(platform::Ref<TickableService> self,
                                                       platform::async::CancellationToken token) {
  while (self && !token.IsCancellationRequested()) {
    if (self->OnUpdate.HasHandlers()) self->OnUpdate.Raise();
    co_await platform::async::NextFrame(token);
  }
}

platform::async::Task<void> TickableService::SecondsLoop(platform::Ref<TickableService> self,
                                                         platform::async::CancellationToken token) {
  while (self && !token.IsCancellationRequested()) {
    if (self->OnSecondsTick.HasHandlers()) self->OnSecondsTick.Raise();
    co_await platform::async::Delay(1.0, platform::async::TimeKind::Scaled, token);
  }
}

}  // namespace game
