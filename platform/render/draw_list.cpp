/*
 * Orders a frame's callbacks by key and runs them in that order; call Sort after the last Add,
 * since Add only appends.
 */
#include "platform/render/draw_list.h"

#include <algorithm>

namespace platform::render {

bool DrawsBefore(const SortKey& a, const SortKey& b) {
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
  // Reversed against the other fields: distance 10 draws before distance 5, so the nearer entry
  // lands on top.
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.creationOrder < b.creationOrder;
}

void DrawList::Sort() {
  std::stable_sort(_entries.begin(), _entries.end(),
                   [](const Entry& a, const Entry& b) { return DrawsBefore(a.key, b.key); });
}

void DrawList::DrawAll(Renderer& renderer) const {
  for (const Entry& e : _entries) {
    if (e.draw) e.draw(renderer);
  }
}

}  // namespace platform::render
