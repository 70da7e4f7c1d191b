#pragma once
// LevelStatistics: the per-level counters the analytics events read. One per presenter; the
// gameplay and the boosters write the fields directly. All are whole seconds or counts from 0.
namespace game {

struct LevelStatistics {
  int FoundItemTime = 0;         // seconds since the last find, counted only while nothing covers the level
  int PenaltyTime = 0;           // penalty seconds taken from the countdown
  int HintShowUseOnLevel = 0;
  int HintTimeUseOnLevel = 0;
  int HintProjectorUseOnLevel = 0;
  int GameplayTimeOnLevel = 0;   // gameplay ticks while not paused
};

}  // namespace game
