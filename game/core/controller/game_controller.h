#pragma once
// Session bookkeeping: one session per process start, play time second by second, and the reset
// of the per-day statistics when the local calendar day changes.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/tick/tickable_service.h"
#include "game/core/time/date_time.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/container.h"

namespace game {

class GameController final : public platform::di::IDisposable, public platform::Trackable {
 public:
  using Inject = platform::di::Deps<GamePlayDataService, TickableService>;
  GameController(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                 std::shared_ptr<TickableService> tickableService);

  void Dispose() override;

  const DateTime& LastCloseDate() const { return _lastCloseDate; }
  // The local clock the day check reads; tests set their own.
  void SetLocalClockForTests(std::function<DateTime()> now) { _now = std::move(now); }

 private:
  void RefreshLastCloseDate();
  void GameTimer();
  void CheckSameDay();

  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<TickableService> _tickableService;
  DateTime _lastCloseDate;
  std::function<DateTime()> _now = [] { return DateTime::NowLocal(); };
  platform::ScopedConnection _focus;
  platform::ScopedConnection _seconds;
};

}  // namespace game
