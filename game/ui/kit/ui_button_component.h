#pragma once
// UIButtonComponent: the press feedback and click event of a view's button.
//
//   auto& button = node.AddComponent<UIButtonComponent>();   // or "UIButtonComponent" in a template
//   auto c = button.OnButtonClicked.Subscribe([weak] { ... });
//
// On press the target (its own transform unless set) scales to start x scaleMultiply (0.95) in
// 0.1 s, on release back to the start scale; each first completes the running press animation with
// its callbacks. `animate` false: no scaling; `play` false: no OnButtonClicked. Whether a release
// is a click (over the pressed element) is the canvas UI system's rule.
//
// The start scale is read when the component wakes (or when SetTarget changes the target). The
// animation targets the scaled transform, so it dies with it. Main thread only.
#include <memory>

#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/gui/pointer_handlers.h"
#include "platform/scene/component.h"
#include "platform/tween/sequence.h"

namespace platform::scene {
class Transform;
}

namespace game {

class UIButtonComponent : public platform::scene::Component,
                          public platform::gui::IPointerDownHandler,
                          public platform::gui::IPointerUpHandler,
                          public platform::gui::IPointerClickHandler {
 public:
  static constexpr float kDefaultScaleMultiply = 0.95f;
  static constexpr float kPressSeconds = 0.1f;

  platform::Event<> OnButtonClicked;

  // Pointer callbacks of the canvas UI system.
  void OnPointerDown(const platform::gui::PointerData& pointer) override;
  void OnPointerUp(const platform::gui::PointerData& pointer) override;
  void OnPointerClick() override;

  platform::scene::Transform* Target() const { return _target.Get(); }
  // Also re-reads the start scale (the target's scale now).
  void SetTarget(platform::scene::Transform* target);
  float ScaleMultiply() const { return _scaleMultiply; }
  void SetScaleMultiply(float factor);
  bool Animate() const { return _animate; }
  void SetAnimate(bool animate) { _animate = animate; }
  bool Play() const { return _play; }
  void SetPlay(bool play) { _play = play; }
  platform::Vector3 StartScale() const { return _startScale; }
  platform::Vector3 EndScale() const { return _endScale; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ReadScales();
  void ScaleTo(platform::Vector3 scale);

  platform::Ref<platform::scene::Transform> _target;
  float _scaleMultiply = kDefaultScaleMultiply;
  bool _animate = true;
  bool _play = true;
  platform::Vector3 _startScale = platform::Vector3::One();
  platform::Vector3 _endScale = platform::Vector3::One();
  std::shared_ptr<platform::tween::Sequence> _sequence;
};

}  // namespace game
