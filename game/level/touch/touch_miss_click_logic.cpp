/*
 * Sorts each miss by two clocks: the time since the last processed miss decides whether it is
 * swallowed, and the time since the last counted one whether it is quick. Counters change before
 * an event is raised, so subscribers read the new totals.
 */
#include "game/level/touch/touch_miss_click_logic.h"

#include "game/core/class_extensions.h"
#include "platform/app/time.h"

namespace game {

TouchMissClickLogic::TouchMissClickLogic(std::shared_ptr<MissClickSettings> settings)
    : _settings(ClassExtensions::ThrowIfNull(settings)) {}

float TouchMissClickLogic::Now() { return static_cast<float>(platform::app::Time::TimeSinceStart()); }

void TouchMissClickLogic::MissClick(platform::Vector3 point) {
  const float now = Now();
  if (now - _lastProcessedTime < _settings->CooldownMissClick) {
    ++_blockClickCount;
    return;
  }
  // Swallowed misses return above without moving this time, so steady fast tapping cannot extend
  // the cooldown.
  _lastProcessedTime = now;

  if (now - _lastCountedTime < _settings->TimeBtwClicks) {
    ++_quickCount;
    // With LastClick 4, misses at 10.0, 10.3, 10.6 and 10.9 s give quick counts 0, 1, 2 and 3, so
    // the fourth one blocks.
    if (_quickCount == _settings->LastClick - 1) {
      // The block stands in for this miss: it is counted, but costs no penalty.
      _quickCount = 0;
      ++_missClicksCount;
      OnBlocked.Raise();
      return;
    }
  } else {
    _quickCount = 0;
  }

  _lastCountedTime = now;
  ++_missClicksCount;
  OnMissClicked.Raise(point);
}

void TouchMissClickLogic::MissClickManual(platform::Vector3 point) {
  // Only the counted time moves, so a MissClick shortly afterwards can still be a quick miss.
  _lastCountedTime = Now();
  ++_missClicksCount;
  OnMissClicked.Raise(point);
}

}  // namespace game
