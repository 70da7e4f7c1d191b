/*
 * Makes the blocker copy once and then only switches it on and off through SetBlocking. The
 * object's own active flag is the whole blocking state, so IsBlocking reads it there.
 */
#include "game/core/device/blocking_service.h"

#include "game/core/class_extensions.h"
#include "platform/app/log.h"

namespace game {

BlockingService::BlockingService(std::shared_ptr<BlockerTemplate> blocker) {
  ClassExtensions::ThrowIfNull(blocker);
  platform::scene::GameObject& copy = blocker->Instantiate();
  if (copy.transform().Parent() == nullptr) platform::scene::DontDestroyOnLoad(copy);
  copy.SetActive(false);
  _blocker = &copy;
}

void BlockingService::BlockUI() { SetBlocking(true); }

void BlockingService::UnBlockUI() { SetBlocking(false); }

bool BlockingService::IsBlocking() const {
  const auto* blocker = _blocker.Get();
  return blocker != nullptr && blocker->ActiveSelf();
}

void BlockingService::SetBlocking(bool blocking) {
  auto* blocker = _blocker.Get();
  if (blocker == nullptr) {
    // With the blocker gone, an unblock request already has its result, so only a block request is
    // logged.
    if (blocking) platform::Log::Error("[BlockingService] The blocker was destroyed; input stays unblocked");
    return;
  }
  blocker->SetActive(blocking);
}

}  // namespace game
