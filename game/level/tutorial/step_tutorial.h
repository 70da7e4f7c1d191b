#pragma once
// StepTutorial: one step of a tutorial, and the three kinds the first level uses.
//
//   auto step = std::make_shared<TapTutorial>(onStarted, onCompleted);
//   step->Start();      // attaches the trigger, then OnStarted(step)
//   step->Ready();      // from now on the trigger completes it
//   // a tap: OnCompleted(step) once; the trigger is detached first
//
// A trigger that fires before Ready, or after completion, does nothing. Clear detaches the trigger
// and drops every handler, so a step never calls into a tutorial that has gone.
// The callbacks given to the constructor are subscribed first: they run before any handler the
// sequence adds later. Main thread only.
#include <functional>

#include "platform/base/event.h"
#include "platform/base/ref.h"

namespace platform::touch {
class TouchInput;
}  // namespace platform::touch

namespace game {

class CameraPinchLogic;
class SelectableItem;

class StepTutorial {
 public:
  using Callback = std::function<void(StepTutorial&)>;

  StepTutorial(Callback onStarted, Callback onCompleted);
  virtual ~StepTutorial() = default;
  StepTutorial(const StepTutorial&) = delete;
  StepTutorial& operator=(const StepTutorial&) = delete;

  platform::Event<StepTutorial&> OnStarted;
  platform::Event<StepTutorial&> OnCompleted;

  // 1-based place in its sequence; -1 until registered.
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }
  bool IsReady() const { return _isReady; }
  bool IsCompleted() const { return _isCompleted; }
  bool IsReadyToComplete() const { return _isReady && !_isCompleted; }

  virtual void Start();
  virtual void Ready();
  virtual void Complete();
  virtual void Clear();

 private:
  int _index = -1;
  bool _isReady = false;
  bool _isCompleted = false;
};

// Completed by collecting its item. An item collected before the step is ready (or gone by then)
// completes the step at Ready, so a quick tap can never leave the tutorial waiting for ever.
class LevelItemCollectedTutorial final : public StepTutorial {
 public:
  LevelItemCollectedTutorial(SelectableItem& item, Callback onStarted, Callback onCompleted);

  SelectableItem* Item() const { return _item.Get(); }

  void Start() override;
  void Ready() override;
  void Complete() override;
  void Clear() override;

 private:
  void Detach();

  platform::Ref<SelectableItem> _item;
  platform::ScopedConnection _collected;  // disconnects with the step, so its this never dangles
};

// Completed by the first zoom the camera reports (a pinch that changed the size by more than 0.1).
class ZoomTutorial final : public StepTutorial {
 public:
  ZoomTutorial(CameraPinchLogic& pinchLogic, Callback onStarted, Callback onCompleted);

  void Start() override;
  void Complete() override;
  void Clear() override;

 private:
  void Detach();

  platform::Ref<CameraPinchLogic> _pinchLogic;
  platform::ScopedConnection _zoomChanged;
};

// Completed by any tap anywhere (the touch input's finger tap). Without a touch input nothing
// completes it.
class TapTutorial final : public StepTutorial {
 public:
  TapTutorial(Callback onStarted, Callback onCompleted);

  void Start() override;
  void Complete() override;
  void Clear() override;

 private:
  void Detach();

  platform::Ref<platform::touch::TouchInput> _touch;
  platform::ScopedConnection _tapped;
};

}  // namespace game
