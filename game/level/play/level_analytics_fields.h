#pragma once
// LevelAnalyticsFields: the parts of the in-level analytics parameters that take more than a read:
// the items still hidden and a point as coordinates text.
//
//   search.RemainingItemsIds = LevelAnalyticsFields::RemainingItemsIds(presenter);  // "cat_1;cat_4"
//   find.Coordinates = LevelAnalyticsFields::Coordinates(x, y);                     // "512/300"
#include <string>

namespace game {

class ILevelPresenter;

class LevelAnalyticsFields {
 public:
  static int RemainingItemsCount(const ILevelPresenter& presenter);
  // The object names of the items not yet collected, in the presenter's order, joined by ";".
  static std::string RemainingItemsIds(const ILevelPresenter& presenter);
  // "x/y", each truncated toward zero.
  static std::string Coordinates(float x, float y);
};

}  // namespace game
