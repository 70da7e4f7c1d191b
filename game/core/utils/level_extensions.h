#pragma once
// LevelExtensions::GetProgress: a level's progress in whole percent, for the level-finish event.
//
//   float percent = LevelExtensions::GetProgress(*presenter);   // GetProgress01() 0.999 -> 99
//
// The presenter is anything with GetProgress01() returning 0 to 1 (the level presenter's interface).
// The percentage is rounded down, then returned as a float.
#include <cmath>

namespace game {

class LevelExtensions {
 public:
  static float GetProgress(float progress01) {
    // The product is taken in float, as the presenter reports it, so 0.29 reads 29 and not 28.
    const float percent = progress01 * 100.0f;
    return std::floor(percent);
  }

  template <typename Presenter>
    requires requires(const Presenter& p) { static_cast<float>(p.GetProgress01()); }
  static float GetProgress(const Presenter& presenter) {
    return GetProgress(static_cast<float>(presenter.GetProgress01()));
  }
};

}  // namespace game
