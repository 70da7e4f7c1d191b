#pragma once
// IStuffLevelIndexSource: which hidden-stuff level the next start builds, as a flat index into
// SearchStuffSettings::allLevels. The rooms tab's room model answers it (RoomsTabLevelIndexSource).
//
//   int32_t index = indexSource->GetCurrentLevelIndex();
//   if (index < 0) { /* nothing to play: the caller refuses the start */ }
//
// -1 means "no level to play" (every level done, or an empty catalogue). Main thread only.
#include <cstdint>

namespace game {

class IStuffLevelIndexSource {
 public:
  static constexpr int32_t kNoLevel = -1;

  virtual ~IStuffLevelIndexSource() = default;
  virtual int32_t GetCurrentLevelIndex() const = 0;
};

}  // namespace game
