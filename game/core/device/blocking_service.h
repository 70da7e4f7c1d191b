#pragma once
// BlockingService: the full-screen input blocker, switched on while the game must not take taps
// (an animation that moves the player's progress, the wait for an interstitial).
//
//   blocking->BlockUI();      // every tap lands on the blocker from the next hit test on
//   blocking->UnBlockUI();    // one call undoes any number of BlockUI: calls do not nest
//
// At construction one copy of the blocker template is made, moved to the persistent scene so it
// survives scene loads, and switched off. The copy belongs to the scene; the service watches it.
// If something destroyed it, BlockUI logs that and input stays unblocked. Main thread only.
#include <memory>

#include "game/core/device/blocker_template.h"
#include "platform/base/ref.h"
#include "platform/di/container.h"
#include "platform/scene/game_object.h"

namespace game {

class BlockingService final {
 public:
  using Inject = platform::di::Deps<BlockerTemplate>;
  // A missing template is a programming error: ArgumentNullException naming the missing type.
  explicit BlockingService(std::shared_ptr<BlockerTemplate> blocker);

  void BlockUI();
  void UnBlockUI();

  bool IsBlocking() const;
  platform::Ref<platform::scene::GameObject> Blocker() const { return _blocker; }

 private:
  void SetBlocking(bool blocking);

  platform::Ref<platform::scene::GameObject> _blocker;
};

}  // namespace game
