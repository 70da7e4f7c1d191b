#pragma once
// The first-level tutorial's view as its presenter drives it: the hints of the four steps over the
// game screen. The ui side implements it (RegularTutorialView) and makes it through the factory.
//
//   auto view = factory->Create();          // under the game screen, stretched over it
//   view->DisableAll();
//   view->StartFirstStep(item.Position(), [weak] { /* the cat hint shows: the step is ready */ });
//
// Every callback comes once, at the end of its animation, and never after Destroy.
#include <functional>
#include <memory>

#include "platform/base/vector.h"

namespace platform::scene {
class Transform;
}  // namespace platform::scene

namespace game {

class IRegularTutorialView {
 public:
  using Action = std::function<void()>;
  virtual ~IRegularTutorialView() = default;

  // Every hint hidden at once, the pinch hint off.
  virtual void DisableAll() = 0;
  // The view fades in and the find hint shows over the item's world position.
  virtual void StartFirstStep(platform::Vector3 target, Action onShown) = 0;
  virtual void CompleteFirstStep(Action onHidden) = 0;
  // The two-hand pinch hint; the callback comes once its palm has appeared.
  virtual void StartSecondStep(Action onPalmShown) = 0;
  virtual void CompleteSecondStep(Action onHidden) = 0;
  // The countdown hint under the game screen's level timer.
  virtual void StartThirdStep(Action onShown) = 0;
  virtual void CompleteThirdStep(Action onHidden) = 0;
  // The booster hint beside `target` (the add-time booster button; none: where it would be).
  virtual void StartFourthStep(platform::scene::Transform* target, Action onShown) = 0;
  virtual void CompleteFourthStep(Action onHidden) = 0;
  // The whole view off with alpha 0.
  virtual void Close() = 0;
  // The view's elements unregistered and its object destroyed at once (unless already gone).
  virtual void Destroy() = 0;
};

class IRegularTutorialViewFactory {
 public:
  virtual ~IRegularTutorialViewFactory() = default;
  // A new view under the running level's game screen; null when there is no game screen.
  virtual std::shared_ptr<IRegularTutorialView> Create() = 0;
};

}  // namespace game
