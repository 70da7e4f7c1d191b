#include "game/core/storage/game_play_data.h"

#include "game/core/class_extensions.h"
#include "game/core/storage/data_keys.h"
#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game {

using namespace storage;

GamePlayData::GamePlayData(std::shared_ptr<platform::storage::IPreferenceStore> store,
                           std::shared_ptr<GameFastData> gameFastData, std::shared_ptr<AudioSettings> audioSettings,
                           Writers firstLaunchWriters)
    : _store(ClassExtensions::ThrowIfNull(store)),
      _gameFastData(ClassExtensions::ThrowIfNull(gameFastData)),
      _audioSettings(ClassExtensions::ThrowIfNull(audioSettings)) {
  RegisterOwnFirstLaunchValues();
  for (const auto& writer : firstLaunchWriters) ClassExtensions::ThrowIfNull(writer)->Register(_firstLaunch);
  _saveLoadData = std::make_unique<PreferencesSaveLoad<GameStorage>>(_store, DataKeys::GAME_STORAGE, true);
  InitializeData();
}

GamePlayData::GamePlayData(std::shared_ptr<platform::storage::IPreferenceStore> store, Writers firstLaunchWriters)
    : GamePlayData(store, std::make_shared<GameFastData>(store), std::make_shared<AudioSettings>(),
                   std::move(firstLaunchWriters)) {}

void GamePlayData::RegisterOwnFirstLaunchValues() {
  auto audio = _audioSettings;
  _firstLaunch.Set<PreferencesData>([audio] {
    return std::make_shared<PreferencesData>(audio->EnableSoundOnStart, audio->EnableMusicOnStart,
                                             audio->EnableVibrationOnStart);
  });
  _firstLaunch.Set<StarsData>([] { return std::make_shared<StarsData>(0); });
  _firstLaunch.Set<InfinityLivesBonusData>([] { return std::make_shared<InfinityLivesBonusData>(0, 0, 0.0f); });
  _firstLaunch.Set<PlayerStatisticsData>([] { return std::make_shared<PlayerStatisticsData>(); });
}

void GamePlayData::InitializeData() {
  // Has to come first: it loads the document if none is loaded, and both the new-document flag and
  // the unreadable keys below describe that load.
  GameStorage& storage = StorageData();
  // Seeded only when the document is new, not whenever "is_first_launch" reads true: that flag stays
  // true after a first run that crashed or was killed, and seeding on it would reset that run's
  // progress in the document while single keys such as "player_level" kept theirs.
  const bool seeded = _saveLoadData->IsNewDocument();
  // After seeding, the fill step finds all ten records present and returns false, so a new
  // document is saved on account of this flag.
  if (seeded) AddDataFirstTime(storage);
  const bool repaired = AddDataForOldPlayers(storage);
  const bool purged = PurgeOldKeys(storage);
  const bool resized = ResizeStuffData(storage);
  if (!storage.UnreadableKeys().empty()) {
    std::string keys;
    for (const auto& key : storage.UnreadableKeys()) keys += (keys.empty() ? "" : ", ") + key;
    platform::Log::Warning(platform::Format(
        "[StorageSystem] Records that could not be read start again: {0}; the document is kept under {1}", keys,
        _saveLoadData->BackupKey()));
    // Must precede the save below, which overwrites the stored text. An unreadable record was
    // loaded as null and has just been refilled, so repaired is true here and that save does
    // follow.
    _saveLoadData->KeepBackup();
  }
  // A start that changed nothing skips the write.
  if (seeded || repaired || purged || resized) _saveLoadData->Save();
}

void GamePlayData::AddDataFirstTime(GameStorage& storage) {
  storage.Lives().SetData(_firstLaunch.Make<LifesData>());
  storage.Preferences().SetData(_firstLaunch.Make<PreferencesData>());
  storage.PremiumMarket().SetData(_firstLaunch.Make<PremiumMarketData>());
  storage.Stars().SetData(_firstLaunch.Make<StarsData>());
  storage.HelpFindBooster().SetData(_firstLaunch.Make<HelpFindBoosterData>());
  storage.AddTimeBooster().SetData(_firstLaunch.Make<AddTimeBoosterData>());
  storage.ProjectorBooster().SetData(_firstLaunch.Make<ProjectorBoosterData>());
  storage.InfinityLivesBonus().SetData(_firstLaunch.Make<InfinityLivesBonusData>());
  storage.Stuff().SetData(_firstLaunch.Make<StuffData>());
  storage.PlayerStatistics().SetData(_firstLaunch.Make<PlayerStatisticsData>());
}

namespace {
// Fills a missing record with its first-launch value; true when it did.
template <typename R>
bool FillMissing(RecordSlot<R>& slot, const FirstLaunchRecords& firstLaunch) {
  if (slot.GetData()) return false;
  slot.SetData(firstLaunch.Make<R>());
  return true;
}
}  // namespace

bool GamePlayData::AddDataForOldPlayers(GameStorage& storage) {
  bool filled = false;
  filled |= FillMissing(storage.ProjectorBooster(), _firstLaunch);
  filled |= FillMissing(storage.Stuff(), _firstLaunch);
  filled |= FillMissing(storage.InfinityLivesBonus(), _firstLaunch);
  filled |= FillMissing(storage.PlayerStatistics(), _firstLaunch);
  filled |= FillMissing(storage.Preferences(), _firstLaunch);
  filled |= FillMissing(storage.PremiumMarket(), _firstLaunch);
  filled |= FillMissing(storage.Stars(), _firstLaunch);
  // These three are filled as well: left missing, the lives manager, the lives dialog and the
  // booster HUD would meet a missing record at every start, and every save would write it as null.
  filled |= FillMissing(storage.Lives(), _firstLaunch);
  filled |= FillMissing(storage.HelpFindBooster(), _firstLaunch);
  filled |= FillMissing(storage.AddTimeBooster(), _firstLaunch);
  return filled;
}

// Both removals are guarded by a presence check, so the result is true only when something was
// there; otherwise each start would cause a save. The first key sits directly in the store, the
// second inside the document.
bool GamePlayData::PurgeOldKeys(GameStorage& storage) {
  bool purged = false;
  if (_store->HasKey(DataKeys::GAME_OPTIONS)) {
    _store->DeleteKey(DataKeys::GAME_OPTIONS);
    purged = true;
  }
  if (storage.Database().IsHas(DataKeys::PLAYER_DAILY)) {
    storage.Database().Remove(DataKeys::PLAYER_DAILY);
    purged = true;
  }
  return purged;
}

bool GamePlayData::ResizeStuffData(GameStorage& storage) {
  const auto stuff = storage.Stuff().GetData();
  // The first-launch list holds one entry per level of the catalogue.
  const size_t n = _firstLaunch.Make<StuffData>()->levelsCompleted.size();
  const size_t m = stuff->levelsCompleted.size();
  if (n == m) return false;
  if (n < m) {
    platform::Log::Error("[Stuff] Array Decreased!");
    return false;
  }
  stuff->levelsCompleted.resize(n, 0);
  platform::Log::Warning(platform::Format("[Stuff] Array Changed on {0}", static_cast<int64_t>(n - m)));
  return true;
}

}  // namespace game
