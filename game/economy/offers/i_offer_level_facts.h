#pragma once
// IOfferLevelFacts: what the menu offers read of level play (bound to the level manager and the
// stars progression by the composition root).
#include <cstdint>

namespace game {

class IOfferLevelFacts {
 public:
  virtual ~IOfferLevelFacts() = default;
  // The level played last was a hidden-stuff level.
  virtual bool IsPreviousLevelStuff() const = 0;
  virtual int32_t StarsCount() const = 0;
  virtual int32_t StarsProgressIndex() const = 0;
};

}  // namespace game
