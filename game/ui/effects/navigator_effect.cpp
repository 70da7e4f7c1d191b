/*
 * Stores the four pieces of the navigator view as references that its accessors resolve again on
 * every call.
 */
#include "game/ui/effects/navigator_effect.h"

namespace game {

void NavigatorEffect::Bind(AnimationPalmLeftRightFromScreen* palmLeft, AnimationPalmLeftRightFromScreen* palmRight,
                           ShadowBorder* leftShadow, ShadowBorder* rightShadow) {
  _palmLeft = palmLeft;
  _palmRight = palmRight;
  _leftShadow = leftShadow;
  _rightShadow = rightShadow;
}

}  // namespace game
