#pragma once
// UIViewHUD: one element of a game screen's HUD content (the pause button, the timer, the found
// count, a booster button, the lives row, the goals panel) that slides out and fades when its level
// ends and bounces back in. Its content (UIViewScreenHUD) drives every element it holds together.
//
//   element.HideHUD(nullptr);   // 0.66 s OutQuart towards DestinationOut, fading; then taps off
//   element.ShowHUD(nullptr);   // from scale 0 at its layout place: 0.66 s OutBounce up and in
//   element.EnableHUD(false);   // switched off: stays hidden through every show
//
// DestinationOut per axis: x -1 slides left by half the width, 1 to x 0, anything else stays; y -1
// to y 0, 1 to half the height, anything else stays (anchored positions of the element's
// rectangle). The element's own CanvasGroup fades (added when missing); its place at first start is
// the one every ResetPosition returns to. Main thread only; tweens target the element and die with it.
#include <functional>

#include "game/ui/kit/view.h"
#include "platform/base/vector.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/rect_transform.h"

namespace game {

class UIViewHUD final : public View {
 public:
  static constexpr float kSeconds = 0.66f;

  platform::Vector2 DestinationOut{0.0f, 1.0f};

  bool IsHUDEnabled() const { return _isHUDEnabled; }
  void EnableHUD(bool trigger);
  void ShowHUD(std::function<void()> callback);
  void HideHUD(std::function<void()> callback);
  // Back at its first place, whole and tappable, with nothing of a show or hide still running.
  void ResetPosition();
  void Restore();

  void Init();

 private:
  platform::gui::CanvasGroup& Group();
  platform::gui::RectTransform* Rect() const;

  bool _isHUDEnabled = true;
  bool _isInitialized = false;
  platform::Vector2 _startPosition;
};

}  // namespace game
