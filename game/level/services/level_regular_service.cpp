#include "game/level/services/level_regular_service.h"

#include "game/level/data/regular_level_number.h"
#include "game/level/flow/regular_level.h"
#include "game/level/play/level_regular_presenter.h"
#include "platform/app/log.h"
#include "platform/base/exceptions.h"

namespace game {

LevelRegularService::LevelRegularService(std::shared_ptr<GamePlaySettings> settings,
                                         std::shared_ptr<GameFastData> fastData)
    : _settings(std::move(settings)), _fastData(std::move(fastData)) {
  if (!_settings) throw platform::ArgumentNullException("gamePlaySettings");
  if (!_fastData) throw platform::ArgumentNullException("gameFastData");
}

int32_t LevelRegularService::GetRegularLevelNumber() const {
  return WrapRegularLevelNumber(_fastData->LevelNumber()->GetData(), static_cast<int32_t>(_settings->allLevels.size()));
}

const LevelConfigWrapper& LevelRegularService::GetRegularLevelConfig() const {
  return _settings->GetLevelByLevelNumber(GetRegularLevelNumber());
}

void LevelRegularService::Initialize(RegularLevel& level) {
  _levelConnections.Clear();
  // Subscriptions live in this service and end when the level goes, so no capture outlives them.
  _levelConnections += level.OnStarted().Subscribe([&presenter = level.RegularPresenter()] { presenter.Start(); });
  _levelConnections += level.OnCompleted().Subscribe([] { platform::Log::Info("[LevelRegularService] Level completed"); });
  _levelConnections += level.OnDisposed().Subscribe([this] { _levelConnections.Clear(); });
}

}  // namespace game
