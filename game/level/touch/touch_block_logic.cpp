#include "game/level/touch/touch_block_logic.h"

#include <utility>

#include "platform/async/delay.h"

namespace game {

TouchBlockLogic::TouchBlockLogic(float blockDuration) : _blockDuration(blockDuration) {}

TouchBlockLogic::~TouchBlockLogic() { Interrupt(); }

void TouchBlockLogic::Start(std::function<void()> onBlockEnd) {
  _isBlocked = true;
  _onBlockEnd = std::move(onBlockEnd);
  // The earlier wait is cancelled, not only let go: it would otherwise end early and call the new
  // callback, or outlive this logic.
  DropSource();
  _source.emplace();
  Wait(platform::Ref<TouchBlockLogic>(this), _source->Token()).Forget();
}

void TouchBlockLogic::Interrupt() { DropSource(); }

void TouchBlockLogic::DropSource() {
  if (!_source) return;
  platform::async::CancellationTokenSource source = *_source;
  _source.reset();
  source.Cancel();
  source.Dispose();
}

// Interrupt, a restart and the destructor all cancel, so a wait that resumes finds its logic alive;
// the Ref checks it all the same.
platform::async::Task<void> TouchBlockLogic::Wait(platform::Ref<TouchBlockLogic> self,
                                                  platform::async::CancellationToken token) {
  if (!token.IsCancellationRequested()) {
    co_await platform::async::Delay(self->_blockDuration, platform::async::TimeKind::Scaled, token);
  }
  if (TouchBlockLogic* logic = self.Get()) logic->EndBlock();
}

void TouchBlockLogic::EndBlock() {
  _isBlocked = false;
  std::function<void()> onBlockEnd = std::move(_onBlockEnd);
  _onBlockEnd = nullptr;
  if (onBlockEnd) onBlockEnd();
}

}  // namespace game
