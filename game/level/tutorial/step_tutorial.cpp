/*
 * Keeps a step's started, ready and completed states in a base class, while subclasses supply the
 * trigger. Start attaches the trigger before raising OnStarted, so a handler may call Ready at
 * once. Triggers check IsReadyToComplete, and the Complete and Clear overrides detach the trigger
 * before the base raises or drops the events.
 */
#include "game/level/tutorial/step_tutorial.h"

#include <utility>

#include "game/level/camera/camera_pinch_logic.h"
#include "game/level/items/selectable_item.h"
#include "platform/touch/touch_input.h"

namespace game {

StepTutorial::StepTutorial(Callback onStarted, Callback onCompleted) {
  // The handlers live as long as the events (until Clear), so nothing needs their connections.
  if (onStarted) (void)OnStarted.Subscribe(std::move(onStarted));
  if (onCompleted) (void)OnCompleted.Subscribe(std::move(onCompleted));
}

void StepTutorial::Start() { OnStarted.Raise(*this); }

void StepTutorial::Ready() { _isReady = true; }

void StepTutorial::Complete() {
  // Set before the event, so a handler sees the step as completed and a trigger firing meanwhile
  // is refused.
  _isCompleted = true;
  OnCompleted.Raise(*this);
}

void StepTutorial::Clear() {
  OnStarted.Clear();
  OnCompleted.Clear();
}

LevelItemCollectedTutorial::LevelItemCollectedTutorial(SelectableItem& item, Callback onStarted, Callback onCompleted)
    : StepTutorial(std::move(onStarted), std::move(onCompleted)), _item(&item) {}

void LevelItemCollectedTutorial::Start() {
  if (SelectableItem* item = _item.Get()) {
    _collected = item->onCollected.Subscribe([this](SelectableItem&) {
      if (IsReadyToComplete()) Complete();
    });
  }
  StepTutorial::Start();
}

void LevelItemCollectedTutorial::Ready() {
  StepTutorial::Ready();
  SelectableItem* item = _item.Get();
  // The base call must come first, as IsReadyToComplete reads the flag it sets. A collection
  // before Ready was ignored by the subscription and is made up for here; a second Ready does
  // nothing once the step is completed.
  if (IsReadyToComplete() && (!item || item->IsCollected())) Complete();
}

void LevelItemCollectedTutorial::Complete() {
  Detach();
  StepTutorial::Complete();
}

void LevelItemCollectedTutorial::Clear() {
  Detach();
  StepTutorial::Clear();
}

void LevelItemCollectedTutorial::Detach() { _collected.Disconnect(); }

ZoomTutorial::ZoomTutorial(CameraPinchLogic& pinchLogic, Callback onStarted, Callback onCompleted)
    : StepTutorial(std::move(onStarted), std::move(onCompleted)), _pinchLogic(&pinchLogic) {}

void ZoomTutorial::Start() {
  if (CameraPinchLogic* pinch = _pinchLogic.Get()) {
    // The zoom values are not looked at. A zoom before Ready is lost, since this step does not
    // check for it later: another is needed.
    _zoomChanged = pinch->OnZoomChanged.Subscribe([this](float, float) {
      if (IsReadyToComplete()) Complete();
    });
  }
  StepTutorial::Start();
}

void ZoomTutorial::Complete() {
  Detach();
  StepTutorial::Complete();
}

void ZoomTutorial::Clear() {
  Detach();
  StepTutorial::Clear();
}

void ZoomTutorial::Detach() { _zoomChanged.Disconnect(); }

TapTutorial::TapTutorial(Callback onStarted, Callback onCompleted)
    : StepTutorial(std::move(onStarted), std::move(onCompleted)) {}

void TapTutorial::Start() {
  // Looked up at Start rather than at construction, so the input present when the step begins is
  // the one used.
  _touch = platform::touch::TouchInput::TryCurrent();
  if (platform::touch::TouchInput* touch = _touch.Get()) {
    _tapped = touch->OnFingerTap.Subscribe([this](platform::touch::Finger&) {
      if (IsReadyToComplete()) Complete();
    });
  }
  StepTutorial::Start();
}

void TapTutorial::Complete() {
  Detach();
  StepTutorial::Complete();
}

void TapTutorial::Clear() {
  Detach();
  StepTutorial::Clear();
}

void TapTutorial::Detach() { _tapped.Disconnect(); }

}  // namespace game
