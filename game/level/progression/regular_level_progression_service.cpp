#include "game/level/progression/regular_level_progression_service.h"

#include <string>

#include "game/core/class_extensions.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"

namespace game {

RegularLevelProgressionService::RegularLevelProgressionService(std::shared_ptr<ProgressionSettings> settings,
                                                               std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                                               std::shared_ptr<GameManager> gameManager)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _gameManager(ClassExtensions::ThrowIfNull(gameManager)) {}

void RegularLevelProgressionService::Initialize() {
  LookUpProgress();
  // A level number beyond every range stays beyond them: the run has no bar to follow.
  if (!IsHasProgress()) return;
  Commit();
  _levelNumberChanged =
      _gamePlayDataService->GameFastData()->LevelNumber()->OnChanged.Subscribe(
          platform::BindWeak(this, &RegularLevelProgressionService::LevelNumberChanged));
}

void RegularLevelProgressionService::Dispose() { _levelNumberChanged.Disconnect(); }

int32_t RegularLevelProgressionService::CurrentLevel() const {
  return _gamePlayDataService->GameFastData()->LevelNumber()->GetData();
}

int32_t RegularLevelProgressionService::CurrentProgress() const {
  return CurrentLevel() - CurrentRange("CurrentProgress").From;
}

int32_t RegularLevelProgressionService::MaxProgress() const { return CurrentRange("MaxProgress").Length(); }

bool RegularLevelProgressionService::IsProgressCompleted() const {
  const Progression& range = CurrentRange("IsProgressCompleted");
  return CurrentLevel() - range.From == range.Length();
}

float RegularLevelProgressionService::GetProgress01() const {
  if (!IsHasProgress()) return 0.0f;
  const Progression& range = _settings->progresses[static_cast<size_t>(_currentProgress)];
  return static_cast<float>(CurrentLevel() - range.From) / static_cast<float>(range.Length());
}

float RegularLevelProgressionService::GetLastProgress01() const {
  // Before the first Commit there is no last bar; 0 rather than a division by zero.
  if (!IsHasProgress() || _lastMaxProgress == 0) return 0.0f;
  return static_cast<float>(_lastCurrentProgress) / static_cast<float>(_lastMaxProgress);
}

float RegularLevelProgressionService::GetProgressPercent() const {
  return static_cast<float>(static_cast<int32_t>(GetProgress01() * 100.0f));
}

void RegularLevelProgressionService::Commit() {
  if (IsHasProgress()) {
    _lastMaxProgress = MaxProgress();
    _lastCurrentProgress = CurrentProgress();
  }
  LookUpProgress();
}

const Progression& RegularLevelProgressionService::CurrentRange(const char* operation) const {
  if (!IsHasProgress()) {
    throw platform::InvalidOperationException(std::string("RegularLevelProgressionService::") + operation +
                                              " needs a current level range; check IsHasProgress first");
  }
  return _settings->progresses[static_cast<size_t>(_currentProgress)];
}

void RegularLevelProgressionService::LookUpProgress() {
  _currentProgress = FindProgressionIndex(_settings->progresses, CurrentLevel());
}

void RegularLevelProgressionService::LevelNumberChanged() {
  // In a level the range stays that of the level being played, so the finish dialog can show its bar
  // filled to the end; the menu (and the next Commit) moves on to the range of the new number.
  if (_gameManager->IsMenu()) LookUpProgress();
  OnChanged.Raise();
}

}  // namespace game
