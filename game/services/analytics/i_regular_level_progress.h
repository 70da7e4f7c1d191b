#pragma once

namespace game {

// The character progress as the base parameters report it. RegularLevelProgressionService, a level
// service above analytics, implements it.
class IRegularLevelProgress {
 public:
  virtual ~IRegularLevelProgress() = default;
  // The bar of the current range in whole percent, as a float; 0 without a range.
  virtual float GetProgressPercent() const = 0;
  // Whether the stored level number falls into a range of character progress.
  virtual bool IsHasProgress() const = 0;
};

}  // namespace game
