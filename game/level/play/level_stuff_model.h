#pragma once
// LevelStuffModel: the facts and the in-level lives of one running hidden-stuff level.
//
//   auto model = std::make_shared<LevelStuffModel>(index + 1, picture.Id, settings.LivesCountOnStart);
//   auto c = model->LivesCount().OnChanged.Subscribe([&] { ShowLives(model->LivesCount().CurrentValue()); });
//   model->RestoreLives();        // the fail dialog's rewarded restore: back to the start count
//
// Number is the flat catalogue index + 1. An empty name reads as "-". Main thread only.
#include <string>

#include "game/core/containers/value.h"
#include "game/level/play/level_model.h"
#include "game/services/analytics/events/event_parameters.h"

namespace game {

class LevelStuffModel final : public LevelModel {
 public:
  static constexpr const char* kType = "cat";
  static constexpr const char* kGameMode = EventParameters::HIDDEN_STUFF;
  static constexpr const char* kNoName = "-";

  LevelStuffModel(int number, std::string name, int livesCountOnStart);

  int Number() const override { return _number; }
  std::string Name() const override { return _name; }
  std::string Type() const override { return kType; }
  std::string GameMode() const override { return kGameMode; }

  Value<int>& LivesCount() { return _livesCount; }
  const Value<int>& LivesCount() const { return _livesCount; }
  int LivesCountOnStart() const { return _livesCountOnStart; }
  void RestoreLives() { _livesCount.SetCurrentValue(_livesCountOnStart); }

 private:
  int _number;
  std::string _name;
  int _livesCountOnStart;
  Value<int> _livesCount;
};

}  // namespace game
