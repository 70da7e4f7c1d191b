#pragma once
// LevelRegularDragEffect: fades the in-level HUD out while the player drags the picture and back in
// once the drag ends, so the HUD never hides what is being looked for.
//
//   auto effect = std::make_shared<LevelRegularDragEffect>(&camera.DragLogic(), screen.ContentCanvasGroup());
//   registrator.Registrate(effect);
//   effect->Start();    // listens to the drag logic's OnDragChanged
//   effect->Stop();     // win animation: the running fade jumps to its end, a pending wait is dropped
//
// Every change of the drag state restarts a wait of kWaitSeconds of scaled time; only a state that
// outlives it is shown, so a tap (dragging on, then off, within a frame or two) never touches the
// HUD. When the wait ends the running fade is completed with its callbacks, then:
// - dragging: the group stops being interactive and blocking raycasts (taps reach the picture) and
//   its alpha fades to 0 over kFadeOutSeconds;
// - not dragging: interactive and blocking again, and the alpha fades to 1 over kFadeInSeconds;
// and finally OnDraging(state), a hook for the level kinds.
// Stop completes a running fade (a fade-out leaves the HUD at 0 and non-interactive), cancels the
// wait and stops listening. Dispose is Stop. Start after Stop listens again.
//
// Lifetime: held by shared_ptr in the registrator of the level's screens. The drag logic must be
// alive when Start runs; Stop, Dispose and destruction never touch it, so the level's camera may
// already be gone then. The canvas group is watched: once it is destroyed (the screen was hidden), the wait
// still ends in OnDraging but nothing is faded. The wait watches the effect, so destroying the
// effect ends it quietly. Main thread only; the wait resumes in the frame's update stage.
#include <memory>

#include "game/level/camera/camera_drag_logic.h"
#include "game/level/camera/i_level_effect.h"
#include "platform/async/cancellation.h"
#include "platform/async/task.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/gui/canvas_group.h"

namespace platform::tween {
class Sequence;
}

namespace game {

class LevelRegularDragEffect : public ILevelEffect, public platform::Trackable {
 public:
  static constexpr double kWaitSeconds = 0.16;
  static constexpr float kFadeOutSeconds = 0.2f;
  static constexpr float kFadeInSeconds = 0.66f;

  // ArgumentNullException naming the missing type.
  LevelRegularDragEffect(CameraDragLogic* cameraDrag, platform::gui::CanvasGroup* canvasGroup);
  ~LevelRegularDragEffect() override;

  void Start() override;
  void Stop() override;
  void Dispose() override;

  bool IsDragging() const { return _isDragging; }
  bool IsWaiting() const { return _cancellation != nullptr; }
  bool IsListening() const { return _dragChanged.IsConnected(); }

 protected:
  // The drag state just shown on the HUD; nothing to do for a regular level.
  virtual void OnDraging(bool /*isDragging*/) {}

 private:
  void DragChangedHandler(bool dragging);
  void ShowDragState();
  void CompleteDragSequence();
  static platform::async::Task<void> Wait(platform::Ref<LevelRegularDragEffect> self,
                                          platform::async::CancellationToken token);

  bool _isDragging = false;
  std::unique_ptr<platform::async::CancellationTokenSource> _cancellation;
  std::shared_ptr<platform::tween::Sequence> _dragSequence;
  CameraDragLogic* _cameraDrag;  // borrowed; read only by Start
  platform::Ref<platform::gui::CanvasGroup> _canvasGroup;
  platform::ScopedConnection _dragChanged;
};

}  // namespace game
