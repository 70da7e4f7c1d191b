#pragma once
#include <string>

namespace game {

// The A/B tests the player was put in, as the one text every event carries under "ab_group": each
// test as "<source>:<name>:<group>", joined by "/"; the empty text when there is none. The A/B test
// service implements it.
class IABTestsGroups {
 public:
  virtual ~IABTestsGroups() = default;
  virtual std::string GetABTests() = 0;
};

}  // namespace game
