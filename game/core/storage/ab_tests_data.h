#pragma once
// ABTestsData: the A/B test groups the player was put in ("ab_tests_params", a single key of its
// own), test name to group.
//
//   ABTestsData saved = gameFastData->ABTestsParams()->GetData();   // absent: {"ABTests": null}
//   ABTestGroups groups = saved.ABTests().value_or(ABTestGroups{});
//   groups["FB:group"] = "B";
//   gameFastData->ABTestsParams()->SetData(ABTestsData(groups));
//
// JSON: {"ABTests": {"FB:group": "B"}} or {"ABTests": null}. The record is read-only and built
// through its constructor. Stored group values that are numbers or truth values read as their text;
// entries whose value is null, an object or an array are left out.
#include <optional>
#include <string>
#include <utility>

#include "game/core/storage/serialization/record_reader.h"
#include "platform/json/json.h"

namespace game::storage {

class JsonTextWriter;

using ABTestGroups = nlohmann::ordered_map<std::string, std::string>;

class ABTestsData {
 public:
  static constexpr const char* kTypeName = "Game.Systems.StorageSystem.ABTestsData";

  explicit ABTestsData(std::optional<ABTestGroups> abTests = std::nullopt) : _abTests(std::move(abTests)) {}

  const std::optional<ABTestGroups>& ABTests() const { return _abTests; }

  void WriteMembers(JsonTextWriter& writer) const;
  static ABTestsData Read(const RecordReader& reader);

 private:
  std::optional<ABTestGroups> _abTests;
};

}  // namespace game::storage
