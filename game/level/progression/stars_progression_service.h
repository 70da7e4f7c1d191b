#pragma once
// StarsProgressionService: the star progress. Every regular win adds a star; star ranges each fill a
// bar with a room picture, and the hidden-stuff rooms tab stays locked below MinStarsToUnlockStuff.
//
//   auto stars = container.Resolve<StarsProgressionService>();
//   tab.SetLocked(stars->IsStuffTabLocked());
//   polaroid.Show(stars->GetCurrentImage(), stars->GetCurrentFillAmount(), stars->GetCurrentProgress());  // "4/5"
//   auto c = stars->OnChanged.Subscribe([&] { Refresh(); });   // keep c; unsubscribe on dispose
//
// Rules:
// - The service follows the saved StarsData record (its OnChanged). On each change the range it was in
//   becomes the last range (LastMaxProgress, LastCurrentProgress measured against it), then the range
//   is looked up for the new count and OnChanged is raised when one holds it.
// - A count past every range raises nothing and ends the tracking for the run; so does a count beyond
//   every range at initialise. A count that falls into a gap between ranges (possible only for lists
//   made in code: loaded lists are contiguous) raises nothing either, but tracking goes on, so a later
//   star that lands in a range is followed as usual.
// - CurrentProgress and MaxProgress need a current range (IsHasProgress) and throw
//   InvalidOperationException without one; the other reads have an answer for that case.
//
// Lifetime: one per container, made at build; Initialize takes the stars record, Dispose unsubscribes.
// Main thread only; a handler of OnChanged may add stars again.
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/storage/records/stars_data.h"
#include "game/level/progression/progression_settings.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class StarsProgressionService final : public platform::di::IInitializable, public platform::di::IDisposable,
                                      public platform::Trackable {
 public:
  using Inject = platform::di::Deps<StuffProgressionSettings, GamePlayDataService>;
  StarsProgressionService(std::shared_ptr<StuffProgressionSettings> settings,
                          std::shared_ptr<GamePlayDataService> gamePlayDataService);

  void Initialize() override;
  void Dispose() override;

  // The stored stars count; 0 while the saved document has no stars record.
  int32_t CurrentCount() const;
  // The sum of the lengths of all star ranges.
  int32_t MaxCount() const { return _maxCount; }

  bool IsHasProgress() const { return _currentProgress >= 0; }
  int32_t CurrentProgress() const;
  int32_t MaxProgress() const;
  // With a current range: the count sits at its start, so the range before has just been filled.
  // Without one: every range is filled.
  bool IsProgressCompleted() const;
  bool IsStuffTabLocked() const { return CurrentCount() < _settings->MinStarsToUnlockStuff; }
  int CurrentProgressIndex() const { return _currentProgress; }
  // The range just filled: the current position - 1, or the last position once all are passed.
  int GetCurrentProgressionIndex() const;
  float GetCurrentFillAmount() const;
  // "{0}/{1}" of CurrentProgress and the range length ("4/5"); empty once all ranges are passed.
  std::string GetCurrentProgress() const;
  std::string GetCurrentImage() const;
  std::string GetLastImage() const;

  int32_t LastMaxProgress() const { return _lastMaxProgress; }
  int32_t LastCurrentProgress() const { return _lastCurrentProgress; }
  // False before Initialize and once the count has passed every range.
  bool IsTracking() const { return _starsChanged.IsConnected(); }

  platform::Event<> OnChanged;

 private:
  const StuffProgression& CurrentRange(const char* operation) const;
  const std::string& LastRangeImage() const;
  void StarsCountChanged();

  std::shared_ptr<StuffProgressionSettings> _settings;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<storage::StarsData> _data;
  int _currentProgress = -1;  // positions in Progresses, -1 for none
  int _lastProgress = -1;
  int32_t _maxCount = 0;
  int32_t _lastMaxProgress = 0;
  int32_t _lastCurrentProgress = 0;
  platform::ScopedConnection _starsChanged;
};

}  // namespace game
