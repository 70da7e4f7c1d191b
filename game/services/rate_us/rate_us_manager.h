#pragma once
// RateUsManager: whether the rate-us prompt is due after a win. The prompt's rules come with the
// rate-us dialog; until then it is never due.
namespace game {

class RateUsManager {
 public:
  bool IsRateUs() const { return false; }
};

}  // namespace game
