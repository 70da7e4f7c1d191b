#pragma once
// TouchMissClickLogic: one per level. Filters the taps that hit nothing: a cooldown swallows
// double taps, quick misses are counted, and the quick miss that would be the (LastClick - 1)th in a
// row raises OnBlocked instead of OnMissClicked.
//
//   auto c = missClick->OnMissClicked.Subscribe([](platform::Vector3 at) { Penalty(at); });
//   missClick->MissClick(point);          // a tap beside the items (TouchSelectionLogic calls it)
//   missClick->MissClickManual(point);    // counts at once, no cooldown or quick rule
//
// Times are engine time: scaled seconds since start (platform::app::Time::TimeSinceStart), so a time
// scale of 0 freezes the cooldowns. Both remembered times start at 0.
#include <cstdint>
#include <memory>

#include "game/level/touch/miss_click_settings.h"
#include "platform/base/event.h"
#include "platform/base/vector.h"

namespace game {

class TouchMissClickLogic {
 public:
  explicit TouchMissClickLogic(std::shared_ptr<MissClickSettings> settings);

  void MissClick(platform::Vector3 point);
  void MissClickManual(platform::Vector3 point);

  // Counted misses, the one that started a block included.
  int32_t MissClicksCount() const { return _missClicksCount; }
  // Misses swallowed by the cooldown.
  int32_t BlockClickCount() const { return _blockClickCount; }

  platform::Event<platform::Vector3> OnMissClicked;
  platform::Event<> OnBlocked;

 private:
  static float Now();

  std::shared_ptr<MissClickSettings> _settings;
  int32_t _missClicksCount = 0;
  int32_t _blockClickCount = 0;
  int32_t _quickCount = 0;
  float _lastCountedTime = 0.0f;
  float _lastProcessedTime = 0.0f;
};

}  // namespace game
