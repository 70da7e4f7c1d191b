#pragma once
// GamePlayData: the game document "data", loaded, seeded, repaired and fitted at construction.
//
//   auto lives = gamePlayData->StorageData().Lives().GetData();   // never null after construction
//   lives->SetLivesCount(4);
//   gamePlayDataService->Save();                                   // the only way to the store
//
// Construction, in order (each step logged as save-data.md lists):
// 1. Load "data" (preferences_save_load.h): absent, not JSON or not an object -> a new document
//    ("Create new save"; an unreadable text is kept under "data_corrupt" first). The ten record
//    slots are created; a member that is missing or cannot be read is null.
// 2. A new document is seeded with every record's first-launch value (AddDataFirstTime), in the
//    order lifes, preferences, market, stars, help-find, add-time, projector, bonus, stuff,
//    statistics. Only a new document: a first run that ended without losing focus (a crash, a kill)
//    still reads "is_first_launch" as true, and seeding on that flag would reset the lives, stars,
//    boosters, rooms, purchases and statistics it had earned, while single keys such as
//    "player_level" kept theirs.
// 3. Every missing record is filled with its first-launch value (AddDataForOldPlayers): projector,
//    stuff, bonus, statistics, preferences, market, stars, then lifes, help-find and add-time. The
//    last three are filled too, so no service meets a missing record and no save writes them as null.
//    When a present record could not be read, the document's text is kept under "data_corrupt"
//    before the repaired one replaces it.
// 4. PurgeOldKeys: the single key "game_options" is deleted, the member "player_daily" removed.
// 5. ResizeStuffData: the hidden-stuff list fitted to the catalogue: longer catalogue -> zeros
//    appended and "[Stuff] Array Changed on {n}" (warning); shorter -> "[Stuff] Array Decreased!"
//    (error) and the list kept.
// 6. One save when anything of 2-5 changed the document.
//
// First-launch values: the preferences come from the audio settings; the stars, the infinite-lives
// bonus and the statistics start at zero; the lives, the three boosters, the market and the
// hidden-stuff list come from the IFirstLaunchWriter of the side that owns them (their settings), and
// a record no writer sets starts as its type's default. The stuff list's first-launch length is the
// catalogue size step 5 fits to.
//
// Afterwards the map in memory is the truth: owners change records in place and call Save on
// GamePlayDataService. Main thread only.
#include <memory>
#include <vector>

#include "game/core/audio/audio_settings.h"
#include "game/core/storage/first_launch_records.h"
#include "game/core/storage/framework/preferences_save_load.h"
#include "game/core/storage/game_fast_data.h"
#include "game/core/storage/game_storage.h"
#include "game/core/storage/i_first_launch_writer.h"
#include "platform/di/deps.h"
#include "platform/storage/preference_store.h"

namespace game {

class GamePlayData {
 public:
  using Writers = std::vector<std::shared_ptr<IFirstLaunchWriter>>;
  using Inject = platform::di::Deps<platform::storage::IPreferenceStore, GameFastData, AudioSettings,
                                    platform::di::All<IFirstLaunchWriter>>;
  GamePlayData(std::shared_ptr<platform::storage::IPreferenceStore> store, std::shared_ptr<GameFastData> gameFastData,
               std::shared_ptr<AudioSettings> audioSettings, Writers firstLaunchWriters);
  // The single keys and the audio settings at their code defaults: for tests and tools.
  explicit GamePlayData(std::shared_ptr<platform::storage::IPreferenceStore> store, Writers firstLaunchWriters = {});

  // The loaded document (loading it first when none is loaded).
  storage::GameStorage& StorageData() { return _saveLoadData->GetStorage(); }
  storage::PreferencesSaveLoad<storage::GameStorage>& SaveLoadData() { return *_saveLoadData; }

 private:
  void InitializeData();
  void AddDataFirstTime(storage::GameStorage& storage);
  bool AddDataForOldPlayers(storage::GameStorage& storage);
  bool PurgeOldKeys(storage::GameStorage& storage);
  bool ResizeStuffData(storage::GameStorage& storage);

  void RegisterOwnFirstLaunchValues();

  std::shared_ptr<platform::storage::IPreferenceStore> _store;
  std::shared_ptr<GameFastData> _gameFastData;
  std::shared_ptr<AudioSettings> _audioSettings;
  FirstLaunchRecords _firstLaunch;
  std::unique_ptr<storage::PreferencesSaveLoad<storage::GameStorage>> _saveLoadData;
};

}  // namespace game
