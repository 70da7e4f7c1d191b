/*
 * Keeps the process-wide list of enabled groups that the sprite layer walks to build its entries.
 */
#include "platform/scene/sorting_group.h"

#include <algorithm>

namespace platform::scene {

namespace {
std::vector<SortingGroup*>& Registry() {
  static std::vector<SortingGroup*> all;
  return all;
}
}  // namespace

const std::vector<SortingGroup*>& SortingGroup::All() { return Registry(); }

void SortingGroup::OnEnable() {
  auto& all = Registry();
  // A group listed twice would draw its subtree twice.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.push_back(this);
}

void SortingGroup::OnDisable() { std::erase(Registry(), this); }

}  // namespace platform::scene
