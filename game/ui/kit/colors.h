#pragma once
// Colors: the interface's button palette. A watch-ad button is ButtonOn in a ButtonFrameOn frame
// while it can act and ButtonOff in a ButtonFrameOff frame while it cannot; its sprite is neutral
// white (sprites/ui/button_white), so the tint is the colour the player sees.
//
//   image.SetColor(Colors::GetButtonColor(placement->IsReady()));
#include "platform/base/color.h"

namespace game {

class Colors {
 public:
  static constexpr platform::Color ButtonOn = platform::Color::FromBytes(72, 208, 167);
  static constexpr platform::Color ButtonOff = platform::Color::FromBytes(233, 216, 233);
  static constexpr platform::Color ButtonNormal = platform::Color::FromBytes(255, 253, 235);  // a goal not yet found
  static constexpr platform::Color ButtonFrameOn = platform::Color::FromBytes(126, 70, 122);
  static constexpr platform::Color ButtonFrameOff = platform::Color::FromBytes(183, 145, 183);
  static constexpr platform::Color LevelItemSelectedGoal = platform::Color::FromBytes(153, 153, 153);
  static constexpr platform::Color LevelItemSelectedSet = platform::Color::FromBytes(153, 153, 153);

  static constexpr platform::Color GetButtonColor(bool isOn) { return isOn ? ButtonOn : ButtonOff; }
  static constexpr platform::Color GetButtonFrameColor(bool isOn) { return isOn ? ButtonFrameOn : ButtonFrameOff; }
};

}  // namespace game
