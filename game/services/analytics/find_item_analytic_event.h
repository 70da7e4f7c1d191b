#pragma once
#include <string>

#include "game/services/analytics/analytic_event.h"

namespace game {

class ILevelPresenter;
class SelectableItem;

// "find_item": a hidden item was found. Built from the running level at the moment of the find (so
// the found item no longer counts as remaining) and the tap point in picture coordinates.
class FindItemAnalyticEvent final : public IProductAnalyticsEvent {
 public:
  FindItemAnalyticEvent(const ILevelPresenter& presenter, const SelectableItem& item, float x, float y);

  std::string Name() const override { return "find_item"; }
  bool IsForcedSend() const override { return false; }
  AnalyticParameters Parameters() const override { return _parameters; }

 private:
  AnalyticParameters _parameters;
};

}  // namespace game
