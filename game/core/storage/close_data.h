#pragma once
// CloseData: what the game knew when it last lost focus ("close_params", a single key of its own).
// Written on every focus loss; read at the next start (lives recovery, the interrupted-level
// penalty, the replay of the prepared level-finish event).
//
//   CloseData close = gameFastData->CloseParams()->GetData();   // absent: a zero record is written
//   close.appCloseTimestampUTC = now;
//   close.promptLevelFinishName = "level_finish";
//   close.promptLevelFinish = PromptParameters{{"level", int32_t{3}}, {"progress", 42.0f}};
//   gameFastData->CloseParams()->SetData(close);
//
// JSON members in order: "appCloseTimestampUTC", "appCloseTimestampLocal" (int Unix seconds: the
// trusted clock, the local wall clock), "isInterruptGameProcess", "promptLevelFinishName" (text or
// null), "promptLevelFinish" (object or null), "IsPromptValid" (written from IsPromptValid(), ignored
// on reading), "isInterruptCharged" (the life of the interrupted level was taken; a record written
// before the member existed lacks it and reads as not charged). A stored value of the prompt map reads back keeping integer versus fraction (int64 or
// double), so a replayed event keeps its kinds; entries whose value is null, an object or an array
// are left out, since no event parameter can hold them.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "game/core/storage/serialization/record_reader.h"
#include "platform/json/json.h"

namespace game::storage {

class JsonTextWriter;

using PromptValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;
using PromptParameters = nlohmann::ordered_map<std::string, PromptValue>;

struct CloseData {
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.CloseData";

  int32_t appCloseTimestampUTC = 0;
  int32_t appCloseTimestampLocal = 0;
  bool isInterruptGameProcess = false;
  std::optional<std::string> promptLevelFinishName;
  std::optional<PromptParameters> promptLevelFinish;
  // Set by the start that took the interrupted level's life, so that the starts after it, until the
  // next focus loss writes a new record, do not take it again.
  bool isInterruptCharged = false;

  // A name that is not blank and a map with at least one entry.
  bool IsPromptValid() const;

  void WriteMembers(JsonTextWriter& writer) const;
  static CloseData Read(const RecordReader& reader);
};

}  // namespace game::storage
