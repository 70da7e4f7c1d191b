#pragma once
// DrawList: one frame's entries in the single global draw order shared by sprites, sorting groups
// and canvases.
//
//   DrawList list;
//   list.Add({.sortingOrder = 3003, .distance = 5, .creationOrder = canvasIndex}, [&](Renderer& r) { ... });
//   list.Sort();          // layer, then order, then farther first, then created first
//   list.DrawAll(renderer);
//
// Entries of equal keys keep the order they were added in. A draw callback runs once per DrawAll
// and must not add entries to the list it is drawn from.
#include <cstdint>
#include <functional>
#include <vector>

namespace platform::render {

class Renderer;

struct SortKey {
  int sortingLayer = 0;  // one layer, "Default", for now
  int sortingOrder = 0;
  float distance = 0.0f;  // from the camera along its view; farther draws first
  int64_t creationOrder = 0;
};

// True when `a` draws before (below) `b`.
bool DrawsBefore(const SortKey& a, const SortKey& b);

class DrawList {
 public:
  using DrawFn = std::function<void(Renderer&)>;
  struct Entry {
    SortKey key;
    DrawFn draw;
  };

  void Add(SortKey key, DrawFn draw) { _entries.push_back({key, std::move(draw)}); }
  void Sort();
  void DrawAll(Renderer& renderer) const;
  void Clear() { _entries.clear(); }

  const std::vector<Entry>& Entries() const { return _entries; }
  size_t Size() const { return _entries.size(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace platform::render
