#pragma once
// RegularLevelProgressionService: the character progress. Ranges of regular level numbers each fill
// one bar; reaching the end of a range gives the player the character shown for it.
//
//   auto progress = container.Resolve<RegularLevelProgressionService>();
//   progress->Commit();                          // when a level is built, and at a win before the level rises
//   if (progress->IsHasProgress()) bar.From(progress->GetLastProgress01()).To(progress->GetProgress01());
//   auto c = progress->OnChanged.Subscribe([&] { Refresh(); });   // keep c; unsubscribe on dispose
//
// Rules:
// - The current range is looked up from the stored "player_level" at initialise and at every Commit,
//   and on a level number change only while the game is in the menu. During a level it stays the
//   range of the level being played, so the finish dialog can show the bar filling to its end
//   (IsProgressCompleted) although the number has already moved on.
// - OnChanged is raised on every level number change, in the menu or not.
// - When no range holds the level number at initialise, the service never subscribes and never
//   raises OnChanged during that run.
// - CurrentProgress, MaxProgress and IsProgressCompleted need a current range (IsHasProgress) and
//   throw InvalidOperationException without one; the other reads answer 0 or -1.
//
// Lifetime: one per container, made at build; Dispose unsubscribes. Main thread only; a handler of
// OnChanged may call Commit.
#include <cstdint>
#include <memory>

#include "game/core/states/game_manager.h"
#include "game/core/storage/game_play_data_service.h"
#include "game/level/progression/progression_settings.h"
#include "game/services/analytics/i_regular_level_progress.h"
#include "platform/base/event.h"
#include "platform/base/ref.h"
#include "platform/di/deps.h"
#include "platform/di/steps.h"

namespace game {

class RegularLevelProgressionService final : public IRegularLevelProgress,
                                             public platform::di::IInitializable,
                                             public platform::di::IDisposable,
                                             public platform::Trackable {
 public:
  using Inject = platform::di::Deps<ProgressionSettings, GamePlayDataService, GameManager>;
  RegularLevelProgressionService(std::shared_ptr<ProgressionSettings> settings,
                                 std::shared_ptr<GamePlayDataService> gamePlayDataService,
                                 std::shared_ptr<GameManager> gameManager);

  void Initialize() override;
  void Dispose() override;

  // The stored level number as stored: not wrapped to the level list.
  int32_t CurrentLevel() const;

  bool IsHasProgress() const override { return _currentProgress >= 0; }
  int32_t CurrentProgress() const;
  int32_t MaxProgress() const;
  bool IsProgressCompleted() const;
  float GetProgress01() const;
  float GetLastProgress01() const;
  float GetProgressPercent() const override;
  int GetProgressIndex() const { return _currentProgress; }

  // Keeps the bar of the current range as the last one, then looks the range up again.
  void Commit();

  int32_t LastMaxProgress() const { return _lastMaxProgress; }
  int32_t LastCurrentProgress() const { return _lastCurrentProgress; }

  platform::Event<> OnChanged;

 private:
  const Progression& CurrentRange(const char* operation) const;
  void LookUpProgress();
  void LevelNumberChanged();

  std::shared_ptr<ProgressionSettings> _settings;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<GameManager> _gameManager;
  int _currentProgress = -1;  // position in progresses, -1 for none
  int32_t _lastMaxProgress = 0;
  int32_t _lastCurrentProgress = 0;
  platform::ScopedConnection _levelNumberChanged;
};

}  // namespace game
