#pragma once
// RegularTutorialView: the first-level tutorial's hints over the game screen (template
// templates/ui/tutorial/regular_tutorial): the find hint over the marked animal, the two-hand pinch
// hint, the countdown hint and the booster hint.
//
//   view.DisableAll();
//   view.StartFirstStep(itemPosition, [weak] { ... });   // fades in, the find hint pops over the item
//   view.StartSecondStep([weak] { ... });                // hands spread in a loop; called once the palm is in
//
// Taps pass through it to the level: none of its graphics is a raycast target. Sequences target the
// view and die with it, so no callback comes after it is destroyed. Main thread only.
#include <memory>

#include "game/ui/kit/ui_view.h"
#include "game/ui/tutorial/hint.h"
#include "platform/base/ref.h"
#include "platform/base/vector.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/rect_transform.h"
#include "platform/tween/sequence.h"

namespace game {

class RegularTutorialView final : public UIViewFade {
 public:
  static constexpr float kFadeSeconds = 0.16f;
  static constexpr platform::Vector3 kTimerHintOffset{0.0f, -250.0f, 0.0f};
  static constexpr platform::Vector3 kBoosterHintOffset{450.0f, 0.0f, 0.0f};
  static constexpr float kHandStartShift = 0.1f;
  // Palm in: 0.2 s, the zoom hint, 0.3 s, the palm scales in over 0.2 s.
  static constexpr float kPalmDelay = 0.2f;
  static constexpr float kZoomHintDelay = 0.3f;
  static constexpr float kPalmScaleSeconds = 0.2f;

  struct Parts {
    Hint* catHint = nullptr;
    Hint* zoomHint = nullptr;
    Hint* timerHint = nullptr;
    Hint* boosterHint = nullptr;
    platform::gui::CanvasGroup* stepZoomCanvasGroup = nullptr;
    platform::gui::CanvasGroup* leftCanvasGroup = nullptr;
    platform::gui::CanvasGroup* rightCanvasGroup = nullptr;
    platform::gui::CanvasGroup* place0CanvasGroup = nullptr;
    platform::gui::CanvasGroup* place1CanvasGroup = nullptr;
    platform::gui::RectTransform* leftHand = nullptr;
    platform::gui::RectTransform* rightHand = nullptr;
    platform::gui::RectTransform* target = nullptr;
    platform::gui::RectTransform* palm = nullptr;
  };
  void Bind(const Parts& parts);
  // The game screen's level timer, which the countdown hint points at.
  void SetTimer(platform::scene::Transform* timer) { _timer = timer; }

  void DisableAll();
  void StartFirstStep(platform::Vector3 target, Action callback);
  void CompleteFirstStep(Action callback);
  void StartSecondStep(Action callback);
  void CompleteSecondStep(Action callback);
  void StartThirdStep(Action callback);
  void CompleteThirdStep(Action callback);
  void StartFourthStep(platform::scene::Transform* target, Action callback);
  void CompleteFourthStep(Action callback);
  void Close();

  Hint* CatHint() const { return _catHint.Get(); }
  Hint* ZoomHint() const { return _zoomHint.Get(); }
  Hint* TimerHint() const { return _timerHint.Get(); }
  Hint* BoosterHint() const { return _boosterHint.Get(); }
  platform::gui::CanvasGroup* StepZoomCanvasGroup() const { return _stepZoomCanvasGroup.Get(); }
  bool IsZoomAnimating() const { return _zoomSequence != nullptr; }

 protected:
  void Awake() override;

 private:
  void ShowHint(Hint* hint, Action callback);
  void HideHint(Hint* hint, Action callback);
  void StopZoomAnimation();
  void FadeRoot(float alpha);

  platform::Ref<Hint> _catHint, _zoomHint, _timerHint, _boosterHint;
  platform::Ref<platform::gui::CanvasGroup> _stepZoomCanvasGroup, _leftCanvasGroup, _rightCanvasGroup;
  platform::Ref<platform::gui::CanvasGroup> _place0CanvasGroup, _place1CanvasGroup;
  platform::Ref<platform::gui::RectTransform> _leftHand, _rightHand, _target, _palm;
  platform::Ref<platform::scene::Transform> _timer;
  platform::Vector2 _leftHandStartPosition, _rightHandStartPosition;
  platform::Vector2 _leftHandEndPosition, _rightHandEndPosition;
  std::shared_ptr<platform::tween::Sequence> _zoomSequence;
  std::shared_ptr<platform::tween::Sequence> _palmSequence;
};

}  // namespace game
