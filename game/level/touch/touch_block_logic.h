#pragma once
// TouchBlockLogic: one per level. A timed touch block after too many quick misses.
//
//   block->Start([&] { selection.Enable(true); });   // IsBlocked() now; the callback after the duration
//   block->Interrupt();                              // the wait ends without calling back
//
// The wait runs on the frame loop (scaled time, so a time scale of 0 holds the block) and needs an
// async Runtime. Start while a block runs cancels the earlier wait, which then never calls back, and
// begins a new one with the new callback. Interrupt leaves IsBlocked as it was: it ends the block's
// clock, not the block; the owner disposes the level right after. Destroying the logic interrupts it,
// so a running wait never reaches a destroyed logic. The callback may destroy the logic.
#include <functional>
#include <optional>

#include "game/level/touch/miss_click_settings.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/ref.h"

namespace game {

class TouchBlockLogic : public platform::Trackable {
 public:
  explicit TouchBlockLogic(float blockDuration);
  // The block lasts CrossBarDuration.
  explicit TouchBlockLogic(const MissClickSettings& settings) : TouchBlockLogic(settings.CrossBarDuration) {}
  ~TouchBlockLogic();
  TouchBlockLogic(const TouchBlockLogic&) = delete;
  TouchBlockLogic& operator=(const TouchBlockLogic&) = delete;

  bool IsBlocked() const { return _isBlocked; }
  float BlockDuration() const { return _blockDuration; }

  void Start(std::function<void()> onBlockEnd);
  void Interrupt();

 private:
  static platform::async::Task<void> Wait(platform::Ref<TouchBlockLogic> self,
                                          platform::async::CancellationToken token);
  void EndBlock();
  void DropSource();

  bool _isBlocked = false;
  float _blockDuration;
  std::function<void()> _onBlockEnd;
  std::optional<platform::async::CancellationTokenSource> _source;
};

}  // namespace game
