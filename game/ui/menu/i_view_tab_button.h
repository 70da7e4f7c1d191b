#pragma once
// The faces of a tab-bar button that the tabs service and the tabs talk to.
//
//   IViewTabButton& button = ...;
//   auto c = button.OnButtonClicked.Subscribe([](IViewTabButton& clicked) { ... });
//   button.Lock();          // a locked button ignores Select and Deselect and cannot become active
//
// INotifiable is the badge of a button ("something new behind this tab"). Main thread only.
#include "platform/base/event.h"

namespace game {

class IViewTabButton {
 public:
  virtual ~IViewTabButton() = default;

  virtual bool IsActive() const = 0;
  virtual bool IsLocked() const = 0;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
  virtual void Lock() = 0;
  virtual void Unlock() = 0;

  platform::Event<IViewTabButton&> OnButtonClicked;
};

class INotifiable {
 public:
  virtual ~INotifiable() = default;

  virtual bool IsNotificationProcess() const = 0;
  virtual void Notify() = 0;

  platform::Event<> OnNotified;
};

}  // namespace game
