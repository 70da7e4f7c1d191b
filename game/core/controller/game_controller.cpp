/*
 * Counts one session at construction, adds a second of play time on each seconds tick, and resets
 * the per-day statistics when the local day changes. Each tick runs through GameTimer into
 * CheckSameDay, which compares the clock with _lastCloseDate. That date is read from the saved
 * close data at construction and whenever focus returns, and it moves to the current time after a
 * day change.
 */
#include "game/core/controller/game_controller.h"

#include <cstdio>

#include "game/core/class_extensions.h"
#include "game/core/time/time_utils.h"
#include "game/core/time/timestamp.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"

namespace game {

namespace {
std::string DateText(const DateTime& date) {
  const auto seconds = static_cast<std::time_t>(Timestamp::GetTimestamp(date));
  std::tm civil{};
  gmtime_r(&seconds, &civil);  // a wall-clock reading: no zone to apply
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", civil.tm_mon + 1, civil.tm_mday,
                civil.tm_year + 1900, civil.tm_hour, civil.tm_min, civil.tm_sec);
  return buf;
}
}  // namespace

GameController::GameController(std::shared_ptr<GamePlayDataService> gamePlayDataService,
                               std::shared_ptr<TickableService> tickableService)
    : _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _tickableService(ClassExtensions::ThrowIfNull(tickableService)) {
  auto fast = _gamePlayDataService->GameFastData();
  fast->SetSessionsCount(fast->SessionsCount() + 1);
  // Loaded before the tick subscription below, so the first day check compares against the saved
  // close time and not a default date.
  RefreshLastCloseDate();
  if (auto* engine = platform::app::Engine::Current()) {
    _focus = engine->OnFocusChanged.Subscribe(platform::BindWeak(this, [](GameController& controller, bool hasFocus) {
      if (hasFocus) controller.RefreshLastCloseDate();
    }));
  }
  _seconds = _tickableService->OnSecondsTick.Subscribe(platform::BindWeak(this, &GameController::GameTimer));
}

void GameController::Dispose() {
  _focus.Disconnect();
  _seconds.Disconnect();
}

void GameController::RefreshLastCloseDate() {
  const auto close = _gamePlayDataService->GameFastData()->CloseParams()->GetData();
  _lastCloseDate = Timestamp::GetDateTimeLocal(close.appCloseTimestampLocal);
}

void GameController::GameTimer() {
  auto fast = _gamePlayDataService->GameFastData();
  fast->SetPlayTime(fast->PlayTime() + 1);
  CheckSameDay();
}

void GameController::CheckSameDay() {
  const DateTime now = _now();
  // With a last date of 23:59 on the 4th, a tick at 00:00 on the 5th gets past this line; later
  // ticks stop here while _lastCloseDate stays on the 5th.
  if (TimeUtils::IsSameDay(_lastCloseDate, now)) return;
  if (auto stats = _gamePlayDataService->GamePlayData()->StorageData().PlayerStatistics().GetData()) {
    stats->ResetDayStatistics();
  }
  platform::Log::Info(platform::Format("[GameController] Reset day statistics! lastDate:{0} - currDate:{1}",
                                       DateText(_lastCloseDate), DateText(now)));
  _lastCloseDate = now;
}

}  // namespace game
