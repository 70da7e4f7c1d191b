#pragma once
// SortingGroup: makes its node's subtree one entry of the global draw order, drawn together at the
// group's sorting order and distance, so nothing else can slip between its members.
//
//   auto& group = item.AddComponent<SortingGroup>();
//   group.SetSortingOrder(1002);                   // the whole item now draws at 1002
//
// Members are the sprite renderers of the subtree (the group's own node included) and nested
// groups, each nested group standing for its own subtree. They draw by their own sorting order,
// then in hierarchy order (depth first, earlier siblings first). Distance does not sort members.
// A disabled group, or one on an inactive object, groups nothing: its renderers fall to the next
// enclosing group or become entries of their own.
#include <vector>

#include "platform/scene/component.h"

namespace platform::scene {

class SortingGroup : public Component {
 public:
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  // Active and enabled groups, in the order they were enabled.
  static const std::vector<SortingGroup*>& All();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _sortingOrder = 0;
};

}  // namespace platform::scene
