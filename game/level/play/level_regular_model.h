#pragma once
// LevelRegularModel: the facts and the found-counter of one running regular level.
//
//   auto model = std::make_shared<LevelRegularModel>(number, config, typeSettings, itemsCount);
//   auto c = model->ItemsFounded().OnChanged.Subscribe([&] { Refresh(model->ItemsFounded().CurrentValue()); });
//
// Number is the stored level number as stored: it keeps growing past the length of the level list.
// Main thread only.
#include <memory>
#include <string>

#include "game/core/containers/value.h"
#include "game/level/data/level_regular_config.h"
#include "game/level/data/level_type_settings.h"
#include "game/level/play/level_model.h"
#include "game/services/analytics/events/event_parameters.h"

namespace game {

class LevelRegularModel final : public LevelModel {
 public:
  static constexpr const char* kGameMode = EventParameters::REGULAR;

  // ArgumentNullException naming the missing type.
  LevelRegularModel(int number, std::shared_ptr<const LevelRegularConfig> levelConfig,
                    std::shared_ptr<const LevelTypeSettings> levelTypeSettings, int itemsCount);

  int Number() const override { return _number; }
  std::string Name() const override { return _levelConfig->LevelName(); }
  std::string Type() const override { return _levelConfig->GetLevelType_Analytic(); }
  std::string GameMode() const override { return kGameMode; }

  Value<int>& ItemsFounded() { return _itemsFounded; }
  const Value<int>& ItemsFounded() const { return _itemsFounded; }
  int ItemsCount() const { return _itemsCount; }
  const game::LevelRegularConfig& LevelConfig() const { return *_levelConfig; }
  const game::LevelTypeSettings& LevelTypeSettings() const { return *_levelTypeSettings; }

 private:
  int _number;
  std::shared_ptr<const game::LevelRegularConfig> _levelConfig;
  std::shared_ptr<const game::LevelTypeSettings> _levelTypeSettings;
  int _itemsCount;
  Value<int> _itemsFounded{0};
};

}  // namespace game
