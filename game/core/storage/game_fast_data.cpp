/*
 * Reads and writes single preference values straight through the store, so nothing is cached
 * between calls. Getters go through Read, which turns a key's JSON text into a typed value or
 * falls back to a default; time stamps and gradient numbers pass through a helper that adjusts the
 * result first. Setters go through Write, which serialises and flushes at once. Three further
 * values live in FastData slots built over the same store, and these also raise change events.
 */
#include "game/core/storage/game_fast_data.h"

#include "game/core/class_extensions.h"
#include "game/core/storage/data_keys.h"
#include "game/core/storage/framework/input_output.h"
#include "game/core/storage/serialization/cast_extensions.h"

namespace game {

using storage::DataKeys;
using storage::ReadErrors;

// The slots copy the _store member, so it must stay declared before them: members are initialised
// in declaration order, whatever the order of this list. Building a slot only checks the store for
// null; no key is read until the slot is used.
GameFastData::GameFastData(std::shared_ptr<platform::storage::IPreferenceStore> store,
                           std::shared_ptr<GradientSettings> gradientSettings)
    : _store(ClassExtensions::ThrowIfNull(store)),
      _gradientSettings(ClassExtensions::ThrowIfNull(gradientSettings)),
      _levelNumber(std::make_shared<storage::FastData<int32_t>>(_store, DataKeys::PLAYER_LEVEL, 1,
                                                                ReadErrors::LogAndDefault)),
      _closeParams(std::make_shared<storage::FastData<storage::CloseData>>(_store, DataKeys::CLOSE_PARAMS,
                                                                           storage::CloseData{},
                                                                           ReadErrors::LogAndDefault)),
      _abTestsParams(std::make_shared<storage::FastData<storage::ABTestsData>>(
          _store, DataKeys::AB_TESTS_PARAMS, storage::ABTestsData{}, ReadErrors::LogAndDefault)) {}

// Passes a default-built settings block because the main constructor rejects null.
GameFastData::GameFastData(std::shared_ptr<platform::storage::IPreferenceStore> store)
    : GameFastData(std::move(store), std::make_shared<GradientSettings>()) {}

// The default serves both an absent key and an unreadable text. As neither case writes, an
// unreadable text is logged again on every get until a setter replaces it.
template <typename T>
T GameFastData::Read(const char* key, const T& defaultValue) const {
  try {
    // Parsing and conversion both sit inside the try, since either can throw FormatException;
    // other exception types still reach the caller.
    return storage::CastExtensions::CastObject<T>(storage::InputOutput::PreferenceGet(*_store, key), defaultValue);
  } catch (const platform::FormatException& e) {
    storage::LogUnreadableKey(key, e.what());
    return defaultValue;
  }
}

// T is deduced from the setter's parameter, so that type decides the stored form: bool gives true,
// int32_t gives 4.
template <typename T>
void GameFastData::Write(const char* key, const T& value) {
  storage::InputOutput::PreferenceSet(*_store, key, value, true);
}

// Going through int32_t drops the fraction: a stored 12.75 comes back as 13.0, and 2.5 as 2.0.
float GameFastData::ReadTimeStamp(const char* key) const { return static_cast<float>(Read<int32_t>(key, 0)); }

// Wraps a stored number into the gradient list without rewriting it: 7 with three gradients reads
// 1, and would read 3 if the list grew to four.
int32_t GameFastData::ReadGradient(const char* key, size_t gradientCount) const {
  const int32_t stored = Read<int32_t>(key, 0);
  // An empty list must return here, because a remainder by zero is undefined.
  if (gradientCount == 0) return stored;
  // The remainder of integer division keeps the stored sign: -7 with three gradients reads -1.
  return static_cast<int32_t>(static_cast<int64_t>(stored) % static_cast<int64_t>(gradientCount));
}

// The only flag here that defaults to true: an absent or unreadable key counts as a first launch
// until false is set.
bool GameFastData::IsFirstLaunch() const { return Read<bool>(DataKeys::IS_FIRST_LAUNCH, true); }
void GameFastData::SetIsFirstLaunch(bool value) { Write(DataKeys::IS_FIRST_LAUNCH, value); }

float GameFastData::FirstLaunchTimeStamp() const { return ReadTimeStamp(DataKeys::FIRST_LAUNCH_TIMESTAMP); }
void GameFastData::SetFirstLaunchTimeStamp(float value) { Write(DataKeys::FIRST_LAUNCH_TIMESTAMP, value); }

bool GameFastData::IsGDPRApplied() const { return Read<bool>(DataKeys::IS_GDPR_APPLIED, false); }
void GameFastData::SetIsGDPRApplied(bool value) { Write(DataKeys::IS_GDPR_APPLIED, value); }

bool GameFastData::IsNoAds() const { return Read<bool>(DataKeys::IS_NO_ADS, false); }
void GameFastData::SetIsNoAds(bool value) { Write(DataKeys::IS_NO_ADS, value); }

bool GameFastData::IsGameRated() const { return Read<bool>(DataKeys::IS_GAME_RATED, false); }
void GameFastData::SetIsGameRated(bool value) { Write(DataKeys::IS_GAME_RATED, value); }

float GameFastData::RateUsTimeStamp() const { return ReadTimeStamp(DataKeys::RATE_US_TIMESTAMP); }
void GameFastData::SetRateUsTimeStamp(float value) { Write(DataKeys::RATE_US_TIMESTAMP, value); }

int32_t GameFastData::RateUsShowCount() const { return Read<int32_t>(DataKeys::RATE_US_SHOW_COUNT, 0); }
void GameFastData::SetRateUsShowCount(int32_t value) { Write(DataKeys::RATE_US_SHOW_COUNT, value); }

int32_t GameFastData::PlayTime() const { return Read<int32_t>(DataKeys::PLAYTIME, 0); }
void GameFastData::SetPlayTime(int32_t value) { Write(DataKeys::PLAYTIME, value); }

int32_t GameFastData::LevelCompletedCount() const { return Read<int32_t>(DataKeys::LEVEL_COMPLETED_COUNT, 0); }
void GameFastData::SetLevelCompletedCount(int32_t value) { Write(DataKeys::LEVEL_COMPLETED_COUNT, value); }

// The list size is taken on each call, so a changed list applies at the next read.
int32_t GameFastData::GradientLevelNumber() const {
  return ReadGradient(DataKeys::PLAYER_GRADIENT, _gradientSettings->levelGradients.size());
}
// Stores the number unwrapped: with three level gradients, setting 3 stores 3 and the getter then
// returns 0.
void GameFastData::SetGradientLevelNumber(int32_t value) { Write(DataKeys::PLAYER_GRADIENT, value); }

int32_t GameFastData::GradientItemNumber() const {
  return ReadGradient(DataKeys::ITEM_GRADIENT, _gradientSettings->itemGradients.size());
}
void GameFastData::SetGradientItemNumber(int32_t value) { Write(DataKeys::ITEM_GRADIENT, value); }

bool GameFastData::IsTutorialCompleted() const { return Read<bool>(DataKeys::IS_TUTORIAL_COMPLETED, false); }
void GameFastData::SetIsTutorialCompleted(bool value) { Write(DataKeys::IS_TUTORIAL_COMPLETED, value); }

int32_t GameFastData::SessionsCount() const { return Read<int32_t>(DataKeys::SESSIONS_COUNT, 0); }
void GameFastData::SetSessionsCount(int32_t value) { Write(DataKeys::SESSIONS_COUNT, value); }

}  // namespace game
