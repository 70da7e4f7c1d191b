/*
 * Maps the saved star count to a position in the list of star ranges and answers the reads for the
 * bar and picture from it. Initialize takes the record, looks up the position and subscribes; each
 * later change runs StarsCountChanged, which stores the finished state as the last one before
 * moving on. A position of -1 means no range holds the count, and most reads then fall back to the
 * end of the list.
 */
#include "game/level/progression/stars_progression_service.h"

#include <string>

#include "game/core/class_extensions.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"

namespace game {

namespace {

// Has static lifetime because LastRangeImage returns a reference, which must outlive the call even
// when the list is empty.
const std::string kNoImage;

}  // namespace

StarsProgressionService::StarsProgressionService(std::shared_ptr<StuffProgressionSettings> settings,
                                                 std::shared_ptr<GamePlayDataService> gamePlayDataService)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)) {
  // Lengths are summed, so [0, 5) and [5, 10) give 10.
  for (const StuffProgression& range : _settings->Progresses) _maxCount += range.Length();
}

void StarsProgressionService::Initialize() {
  _data = _gamePlayDataService->GamePlayData()->StorageData().Stars().GetData();
  if (!_data) {
    platform::Log::Warning("[StarsProgression] The saved document has no stars record; star progress is not followed");
    return;
  }
  _currentProgress = FindProgressionIndex(_settings->Progresses, _data->StarsCount());
  // Subscribing while a range still lies ahead, not only while one holds the count, keeps a count that
  // starts in a gap of a list made in code on track.
  if (!HasProgressionAhead(_settings->Progresses, _data->StarsCount())) return;
  _starsChanged = _data->OnChanged.Subscribe(platform::BindWeak(this, &StarsProgressionService::StarsCountChanged));
}

void StarsProgressionService::Dispose() { _starsChanged.Disconnect(); }

int32_t StarsProgressionService::CurrentCount() const {
  // Before Initialize, or when it found no record, the document is asked afresh on each call.
  if (_data) return _data->StarsCount();
  const auto stars = _gamePlayDataService->GamePlayData()->StorageData().Stars().GetData();
  return stars ? stars->StarsCount() : 0;
}

int32_t StarsProgressionService::CurrentProgress() const {
  return CurrentCount() - CurrentRange("CurrentProgress").From;
}

int32_t StarsProgressionService::MaxProgress() const { return CurrentRange("MaxProgress").Length(); }

bool StarsProgressionService::IsProgressCompleted() const {
  if (!IsHasProgress()) return CurrentCount() == _maxCount;
  // With [0, 5) and [5, 10), a count of 5 is 0 into the second range, so this is true; at 6 it is
  // false again.
  return CurrentProgress() < 1;
}

int StarsProgressionService::GetCurrentProgressionIndex() const {
  if (!IsHasProgress()) return static_cast<int>(_settings->Progresses.size()) - 1;
  // Gives -1 while the first range is current, so check before using it as an index.
  return _currentProgress - 1;
}

float StarsProgressionService::GetCurrentFillAmount() const {
  if (!IsHasProgress()) return 1.0f;
  // A count of 9 in [5, 10) gives 4 / 5 = 0.8. The division is done in float, as integers would
  // give 0.
  return static_cast<float>(CurrentProgress()) / static_cast<float>(MaxProgress());
}

std::string StarsProgressionService::GetCurrentProgress() const {
  if (!IsHasProgress()) return std::string();
  return platform::Format("{0}/{1}", CurrentProgress(), MaxProgress());
}

std::string StarsProgressionService::GetCurrentImage() const {
  if (IsHasProgress()) return _settings->Progresses[static_cast<size_t>(_currentProgress)].Image;
  return LastRangeImage();
}

std::string StarsProgressionService::GetLastImage() const {
  if (!IsHasProgress()) return LastRangeImage();
  // No star has been added yet this run, so there is no range before.
  if (_lastProgress < 0) return std::string();
  return _settings->Progresses[static_cast<size_t>(_lastProgress)].Image;
}

const StuffProgression& StarsProgressionService::CurrentRange(const char* operation) const {
  if (!IsHasProgress()) {
    throw platform::InvalidOperationException(std::string("StarsProgressionService::") + operation +
                                              " needs a current star range; check IsHasProgress first");
  }
  return _settings->Progresses[static_cast<size_t>(_currentProgress)];
}

const std::string& StarsProgressionService::LastRangeImage() const {
  return _settings->Progresses.empty() ? kNoImage : _settings->Progresses.back().Image;
}

void StarsProgressionService::StarsCountChanged() {
  const int32_t count = CurrentCount();
  // Must come before the new lookup, which overwrites the position.
  _lastProgress = _currentProgress;
  if (_lastProgress >= 0) {
    const StuffProgression& last = _settings->Progresses[static_cast<size_t>(_lastProgress)];
    _lastMaxProgress = last.Length();
    // The new count is measured against the old range: going from 4 to 5 in [0, 5) stores 5 of 5,
    // a full bar, while the current range becomes the next one at 0.
    _lastCurrentProgress = count - last.From;
  } else {
    // Coming out of a gap: there is no bar that was filling.
    _lastMaxProgress = 0;
    _lastCurrentProgress = 0;
  }
  _currentProgress = FindProgressionIndex(_settings->Progresses, count);
  if (IsHasProgress()) {
    // Raised after all fields are updated, so a handler that adds another star re-enters with
    // consistent state.
    OnChanged.Raise();
    return;
  }
  // A gap stops nothing; only a count past every range ends the tracking for the run.
  if (!HasProgressionAhead(_settings->Progresses, count)) _starsChanged.Disconnect();
}

}  // namespace game
