#pragma once
// Small operations on lists and sequences.
//
//   auto item = CollectionExtensions::RandomItem(outlines);            // from the whole list
//   auto set = EnumerableExtensions::GetHashSet(config.EventTypes);     // the distinct items
//
// RandomItem draws from the shared effect generator (platform::tween::RandomSource::Shared()) unless
// a generator is given, so a seeded test sees the same pick every run.
#include <cstddef>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/tween/random_source.h"

namespace game {

class CollectionExtensions {
 public:
  static constexpr int kToEnd = -1;

  // An item at a uniformly drawn index in [from, to); to == kToEnd means the list's count. Nothing
  // for an empty list. A range that is empty or reversed gives the item at `from`, and an index
  // outside the list is std::out_of_range, as the engine's indexer would raise.
  template <typename T>
  static std::optional<T> RandomItem(const std::vector<T>& list, int from = 0, int to = kToEnd,
                                     platform::tween::RandomSource& random = platform::tween::RandomSource::Shared()) {
    if (list.empty()) return std::nullopt;
    if (to == kToEnd) to = static_cast<int>(list.size());
    const int index = random.Range(from, to);
    return list.at(static_cast<size_t>(index));
  }
};

class EnumerableExtensions {
 public:
  template <typename Sequence>
  static auto GetHashSet(const Sequence& sequence) {
    using T = std::decay_t<decltype(*std::begin(sequence))>;
    return std::unordered_set<T>(std::begin(sequence), std::end(sequence));
  }
};

}  // namespace game
