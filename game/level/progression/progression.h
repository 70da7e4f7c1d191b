#pragma once
// Progression: one half-open range [From, To) of regular level numbers or star counts, and the lookup
// both progression services share.
//
//   std::vector<Progression> ranges{{1, 4}, {4, 7}};
//   FindProgressionIndex(ranges, 4);    // 1: a range holds From but not To
//   FindProgressionIndex(ranges, 7);    // -1: past the last range
//
// The lookup takes the first range in list order that holds the value, so overlapping ranges resolve
// to the earlier one and a gap between ranges holds nothing. Loaded lists are checked to be
// contiguous (progression_settings.h); lists made in code are taken as they are.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct Progression {
  int32_t From = 0;
  int32_t To = 0;

  bool Holds(int32_t value) const { return From <= value && value < To; }
  int32_t Length() const { return To - From; }
};

// A star range and the room picture shown while it fills.
struct StuffProgression : Progression {
  std::string Image;
};

// Position of the first range holding the value; -1 when none does.
template <typename Range>
int FindProgressionIndex(const std::vector<Range>& ranges, int32_t value) {
  for (size_t i = 0; i < ranges.size(); ++i) {
    if (ranges[i].Holds(value)) return static_cast<int>(i);
  }
  return -1;
}

// True when some range still lies at or beyond the value: the value may yet reach it.
template <typename Range>
bool HasProgressionAhead(const std::vector<Range>& ranges, int32_t value) {
  for (const Range& range : ranges) {
    if (value < range.To) return true;
  }
  return false;
}

}  // namespace game
