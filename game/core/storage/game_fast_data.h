#pragma once
// GameFastData: the game's single preference keys, each its own JSON text in the store.
//
//   auto fast = gamePlayDataService->GameFastData();
//   if (fast->IsFirstLaunch()) ...;                       // reads the store every time; no write
//   fast->SetSessionsCount(fast->SessionsCount() + 1);    // writes "4" and flushes at once
//   int32_t level = fast->LevelNumber()->GetData();       // a FastData slot: absent -> writes 1
//
// Plain properties: every get reads and parses the key's text (CastObject rules, cast_extensions.h);
// an absent key gives the default and writes nothing; every set writes the value's text and flushes;
// nothing raises events. The three FastData slots follow fast_data.h: a get of an absent key writes
// the default and raises OnChanged; every set raises.
//
// Stored forms: truth values as true/false, integers as digits, the two time stamps as 32-bit floats
// in their shortest text (1.7234568e+09), read back as the nearest int32 (an exact half to the even
// one) and handed out as floats. The gradient numbers read as the stored value modulo the number of
// level (item) gradients of the gameplay settings' gradient block, keeping the stored sign; with no
// gradients, as stored.
//
// A stored text that cannot be read as its type (not JSON, a word where a number belongs, an integer
// beyond int32) is logged "[StorageSystem] Cannot read {key}: {reason}" at error level and reads as
// the default, without writing it; the next set replaces the text. Several of these keys are read
// while the container builds, and one bad text must not stop every start. Unrelated kinds (an array
// where a number belongs) give the default with CastObject's two log lines.
//
// "is_tutorial_dark_completed" and "is_migrated_1_8" have no reader or writer here. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/settings/gradient_settings.h"
#include "game/core/storage/ab_tests_data.h"
#include "game/core/storage/close_data.h"
#include "game/core/storage/framework/fast_data.h"
#include "platform/di/deps.h"
#include "platform/storage/preference_store.h"

namespace game {

class GameFastData {
 public:
  using Inject = platform::di::Deps<platform::storage::IPreferenceStore, GradientSettings>;
  GameFastData(std::shared_ptr<platform::storage::IPreferenceStore> store,
               std::shared_ptr<GradientSettings> gradientSettings);
  // Without gradient settings: no gradient lists, so the gradient numbers read as stored.
  explicit GameFastData(std::shared_ptr<platform::storage::IPreferenceStore> store);

  bool IsFirstLaunch() const;
  void SetIsFirstLaunch(bool value);
  float FirstLaunchTimeStamp() const;
  void SetFirstLaunchTimeStamp(float value);
  bool IsGDPRApplied() const;
  void SetIsGDPRApplied(bool value);
  bool IsNoAds() const;
  void SetIsNoAds(bool value);
  bool IsGameRated() const;
  void SetIsGameRated(bool value);
  float RateUsTimeStamp() const;
  void SetRateUsTimeStamp(float value);
  int32_t RateUsShowCount() const;
  void SetRateUsShowCount(int32_t value);
  int32_t PlayTime() const;
  void SetPlayTime(int32_t value);
  int32_t LevelCompletedCount() const;
  void SetLevelCompletedCount(int32_t value);
  int32_t GradientLevelNumber() const;
  void SetGradientLevelNumber(int32_t value);
  int32_t GradientItemNumber() const;
  void SetGradientItemNumber(int32_t value);
  bool IsTutorialCompleted() const;
  void SetIsTutorialCompleted(bool value);
  int32_t SessionsCount() const;
  void SetSessionsCount(int32_t value);

  // "player_level": the current regular level number, counted from 1.
  const std::shared_ptr<storage::FastData<int32_t>>& LevelNumber() const { return _levelNumber; }
  // "close_params": written on focus loss, read at the next start.
  const std::shared_ptr<storage::FastData<storage::CloseData>>& CloseParams() const { return _closeParams; }
  // "ab_tests_params": the A/B test groups.
  const std::shared_ptr<storage::FastData<storage::ABTestsData>>& ABTestsParams() const { return _abTestsParams; }

 private:
  template <typename T>
  T Read(const char* key, const T& defaultValue) const;
  template <typename T>
  void Write(const char* key, const T& value);
  float ReadTimeStamp(const char* key) const;
  int32_t ReadGradient(const char* key, size_t gradientCount) const;

  std::shared_ptr<platform::storage::IPreferenceStore> _store;
  std::shared_ptr<GradientSettings> _gradientSettings;
  std::shared_ptr<storage::FastData<int32_t>> _levelNumber;
  std::shared_ptr<storage::FastData<storage::CloseData>> _closeParams;
  std::shared_ptr<storage::FastData<storage::ABTestsData>> _abTestsParams;
};

}  // namespace game
