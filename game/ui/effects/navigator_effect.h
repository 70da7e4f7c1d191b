#pragma once
// NavigatorEffect: the hint navigator's view on the effect canvas (templates/ui/effects/navigator_effect):
// a palm swiping in from the left and one from the right, each with its screen-edge glow.
// Main thread only; made and destroyed by the effect container.
#include "game/ui/effects/navigator_pieces.h"
#include "game/ui/kit/ui_view.h"
#include "platform/base/ref.h"

namespace game {

class NavigatorEffect final : public UIViewFade {
 public:
  void Bind(AnimationPalmLeftRightFromScreen* palmLeft, AnimationPalmLeftRightFromScreen* palmRight,
            ShadowBorder* leftShadow, ShadowBorder* rightShadow);

  AnimationPalmLeftRightFromScreen* AnimationPalmLeft() const { return _palmLeft.Get(); }
  AnimationPalmLeftRightFromScreen* AnimationPalmRight() const { return _palmRight.Get(); }
  ShadowBorder* LeftShadow() const { return _leftShadow.Get(); }
  ShadowBorder* RightShadow() const { return _rightShadow.Get(); }

 private:
  platform::Ref<AnimationPalmLeftRightFromScreen> _palmLeft, _palmRight;
  platform::Ref<ShadowBorder> _leftShadow, _rightShadow;
};

}  // namespace game
