#include "game/core/tick/tickable_service.h"

#include <exception>
#include <string>

#include "game/core/time/threading_utils.h"
#include "platform/app/log.h"
#include "platform/async/delay.h"
#include "platform/async/frame.h"

namespace game {

namespace {

// A failing handler (the seconds tick writes the store, which throws on a failed write) is logged and
// skipped; the clock and the other handlers go on, since every later tick of the run depends on it.
auto LogHandlerError(const char* eventName) {
  return [eventName](std::exception_ptr error) {
    std::string reason = "an unknown error";
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      reason = e.what();
    } catch (...) {
    }
    platform::Log::Error(std::string("[TickableService] An ") + eventName + " handler failed: " + reason);
  };
}

}  // namespace

TickableService::TickableService()
    : _loops(platform::async::CancellationTokenSource::CreateLinked({ThreadingUtils::QuitToken()})) {
  // Cancelling _loops in the destructor resumes and ends the loops; the Ref guards them all the same.
  FrameLoop(platform::Ref<TickableService>(this), _loops.Token()).Forget();
  SecondsLoop(platform::Ref<TickableService>(this), _loops.Token()).Forget();
}

// The cancel runs in the destructor body, while both events still exist; members are destroyed
// after it, so a loop resumed here can still use self.
TickableService::~TickableService() { _loops.Cancel(); }

platform::async::Task<void> TickableService::FrameLoop(platform::Ref<TickableService> self,
                                                       platform::async::CancellationToken token) {
  while (self && !token.IsCancellationRequested()) {
    if (self->OnUpdate.HasHandlers()) self->OnUpdate.RaiseIsolated(LogHandlerError("OnUpdate"));
    co_await platform::async::NextFrame(token);
  }
}

platform::async::Task<void> TickableService::SecondsLoop(platform::Ref<TickableService> self,
                                                         platform::async::CancellationToken token) {
  while (self && !token.IsCancellationRequested()) {
    if (self->OnSecondsTick.HasHandlers()) self->OnSecondsTick.RaiseIsolated(LogHandlerError("OnSecondsTick"));
    co_await platform::async::Delay(1.0, platform::async::TimeKind::Scaled, token);
  }
}

}  // namespace game
