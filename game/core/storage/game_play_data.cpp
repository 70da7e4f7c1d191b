/*
 * Brings the game document into a complete state while the object is being built. The constructor
 * creates the loader and makes one pass over the loaded document: seed, fill, purge, resize, then
 * at most one save. Seeding and filling take their values from the same settings, so a record that
 * had to be replaced starts from the configured first-launch value. The seeded flag and the
 * results of the other steps decide together whether to save. Their order matters, because
 * resizing uses a record that seeding or filling must have provided.
 */
#include "game/core/storage/game_play_data.h"

#include "game/core/class_extensions.h"
#include "game/core/storage/data_keys.h"
#include "platform/app/log.h"
#include "platform/base/format.h"

namespace game {

using namespace storage;

// A null dependency ends construction in the initializer list, before the loader exists and the
// document is touched.
GamePlayData::GamePlayData(std::shared_ptr<platform::storage::IPreferenceStore> store,
                           std::shared_ptr<GameFastData> gameFastData, std::shared_ptr<AudioSettings> audioSettings,
                           std::shared_ptr<SearchStuffSettings> searchStuffSettings,
                           std::shared_ptr<LivesSettings> livesSettings,
                           std::shared_ptr<BoostersSettings> boostersSettings,
                           std::shared_ptr<MarketProductsSettings> marketProducts)
    : _store(ClassExtensions::ThrowIfNull(store)),
      _gameFastData(ClassExtensions::ThrowIfNull(gameFastData)),
      _audioSettings(ClassExtensions::ThrowIfNull(audioSettings)),
      _searchStuffSettings(ClassExtensions::ThrowIfNull(searchStuffSettings)),
      _livesSettings(ClassExtensions::ThrowIfNull(livesSettings)),
      _boostersSettings(ClassExtensions::ThrowIfNull(boostersSettings)),
      _marketProducts(ClassExtensions::ThrowIfNull(marketProducts)) {
  _saveLoadData = std::make_unique<PreferencesSaveLoad<GameStorage>>(_store, DataKeys::GAME_STORAGE, true);
  InitializeData();
}

// The store is used twice in one argument list, so it is copied, not moved: the order of
// evaluation is not fixed, and a move could leave the other use empty. On a store without a
// document, this constructor also seeds and saves one.
GamePlayData::GamePlayData(std::shared_ptr<platform::storage::IPreferenceStore> store)
    : GamePlayData(store, std::make_shared<GameFastData>(store), std::make_shared<AudioSettings>(),
                   std::make_shared<SearchStuffSettings>(), std::make_shared<LivesSettings>(),
                   std::make_shared<BoostersSettings>(), std::make_shared<MarketProductsSettings>()) {}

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

std::shared_ptr<LifesData> GamePlayData::NewLives() const {
  return std::make_shared<LifesData>(_livesSettings->AddLivesCountOnStart, 0.0f);
}

std::shared_ptr<PreferencesData> GamePlayData::NewPreferences() const {
  return std::make_shared<PreferencesData>(_audioSettings->EnableSoundOnStart, _audioSettings->EnableMusicOnStart,
                                           _audioSettings->EnableVibrationOnStart);
}

// Makes one entry per configured product, each starting at 0; an empty catalogue gives an empty
// list, not a null record. It runs only for a new document or a missing record, so existing
// entries are not reset.
std::shared_ptr<PremiumMarketData> GamePlayData::NewPremiumMarket() const {
  auto market = std::make_shared<PremiumMarketData>();
  for (const ProductConfig& product : _marketProducts->Products) {
    market->ProductIAPs.push_back(std::make_shared<ProductData>(product.Id, 0));
  }
  return market;
}

// Sized from the catalogue, one zero per level, so a freshly made list already fits and the resize
// step leaves it alone.
std::shared_ptr<StuffData> GamePlayData::NewStuff() const {
  return std::make_shared<StuffData>(std::vector<int32_t>(_searchStuffSettings->allLevels.size(), 0));
}

void GamePlayData::AddDataFirstTime(GameStorage& storage) {
  const BoostersSettings& boosters = *_boostersSettings;
  storage.Lives().SetData(NewLives());
  storage.Preferences().SetData(NewPreferences());
  storage.PremiumMarket().SetData(NewPremiumMarket());
  storage.Stars().SetData(std::make_shared<StarsData>(0));
  storage.HelpFindBooster().SetData(
      std::make_shared<HelpFindBoosterData>(boosters.HelpFindBoosterSettings.HelpsCountOnStart, 0));
  storage.AddTimeBooster().SetData(
      std::make_shared<AddTimeBoosterData>(boosters.AddTimeBoosterSettings.AddTimeCountOnStart, 0));
  storage.ProjectorBooster().SetData(
      std::make_shared<ProjectorBoosterData>(boosters.ProjectorBoosterSettings.ProjectorCountOnStart, 0));
  storage.InfinityLivesBonus().SetData(std::make_shared<InfinityLivesBonusData>(0, 0, 0.0f));
  storage.Stuff().SetData(NewStuff());
  storage.PlayerStatistics().SetData(std::make_shared<PlayerStatisticsData>());
}

namespace {
// Fills a missing record; true when it did.
template <typename R, typename Make>
bool FillMissing(RecordSlot<R>& slot, Make make) {
  // The factory is called only for an empty slot; a present record keeps its object and its
  // values.
  if (slot.GetData()) return false;
  slot.SetData(make());
  return true;
}
}  // namespace

bool GamePlayData::AddDataForOldPlayers(GameStorage& storage) {
  const BoostersSettings& boosters = *_boostersSettings;
  bool filled = false;
  // The |= operator runs each fill even when filled is already true. A short-circuiting || would
  // stop after the first repair and leave later records null.
  filled |= FillMissing(storage.ProjectorBooster(), [&] {
    return std::make_shared<ProjectorBoosterData>(boosters.ProjectorBoosterSettings.ProjectorCountOnStart, 0);
  });
  filled |= FillMissing(storage.Stuff(), [&] { return NewStuff(); });
  filled |= FillMissing(storage.InfinityLivesBonus(), [] { return std::make_shared<InfinityLivesBonusData>(0, 0, 0.0f); });
  filled |= FillMissing(storage.PlayerStatistics(), [] { return std::make_shared<PlayerStatisticsData>(); });
  filled |= FillMissing(storage.Preferences(), [&] { return NewPreferences(); });
  filled |= FillMissing(storage.PremiumMarket(), [&] { return NewPremiumMarket(); });
  filled |= FillMissing(storage.Stars(), [] { return std::make_shared<StarsData>(0); });
  // These three are filled as well: left missing, the lives manager, the lives dialog and the
  // booster HUD would meet a missing record at every start, and every save would write it as null.
  filled |= FillMissing(storage.Lives(), [&] { return NewLives(); });
  filled |= FillMissing(storage.HelpFindBooster(), [&] {
    return std::make_shared<HelpFindBoosterData>(boosters.HelpFindBoosterSettings.HelpsCountOnStart, 0);
  });
  filled |= FillMissing(storage.AddTimeBooster(), [&] {
    return std::make_shared<AddTimeBoosterData>(boosters.AddTimeBoosterSettings.AddTimeCountOnStart, 0);
  });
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

// Needs a non-null stuff record, hence its place after seeding and filling. With 12 catalogue
// levels and 10 stored entries, two zeros are appended, the log reports 2 and the result is true.
// With 10 levels and 12 entries the result is false, so this step asks for no save.
bool GamePlayData::ResizeStuffData(GameStorage& storage) {
  const auto stuff = storage.Stuff().GetData();
  const size_t n = _searchStuffSettings->allLevels.size();
  const size_t m = stuff->levelsCompleted.size();
  if (n == m) return false;
  if (n < m) {
    platform::Log::Error("[Stuff] Array Decreased!");
    return false;
  }
  // Changes the record the slot points to, so no SetData is needed; existing entries keep their
  // index and value.
  stuff->levelsCompleted.resize(n, 0);
  // Here n is greater than m, so the unsigned subtraction cannot wrap.
  platform::Log::Warning(platform::Format("[Stuff] Array Changed on {0}", static_cast<int64_t>(n - m)));
  return true;
}

}  // namespace game
