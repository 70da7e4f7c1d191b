/*
 * Boosters reach the stock by two paths that end alike: the count is added to the record, the
 * document is saved and OnGranted is raised. ShowRewarded goes through an ad whose callback calls
 * GrantRewarded, while Award adds the market's count directly. Both take the record from _records,
 * which puts back a missing one, so neither tests it for null.
 */
#include "game/economy/boosters/booster_manager.h"

#include <stdexcept>

#include "game/core/class_extensions.h"
#include "game/economy/ads/placements.h"
#include "platform/app/log.h"
#include "platform/base/bind_weak.h"
#include "platform/base/format.h"

namespace game {

// _records is built from the members, not the parameters, so it must stay declared after _settings
// and _gamePlayDataService. Building it can already repair and save the document.
BoosterManager::BoosterManager(std::shared_ptr<BoostersSettings> settings,
                               std::shared_ptr<GamePlayDataService> gamePlayDataService,
                               std::shared_ptr<AdSystem> adSystem)
    : _settings(ClassExtensions::ThrowIfNull(settings)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _adSystem(ClassExtensions::ThrowIfNull(adSystem)),
      _records(_gamePlayDataService, _settings) {}

const char* BoosterManager::PlacementOf(BoosterType type) {
  switch (type) {
    case BoosterType::AddTime:
      return Placements::PLACEMENT_ADD_TIME_BOOSTER;
    case BoosterType::HelpFind:
      return Placements::PLACEMENT_HELP_FIND_BOOSTER;
    case BoosterType::Projector:
      return Placements::PLACEMENT_PROJECTOR_BOOSTER;
  }
  return "";
}

void BoosterManager::ShowRewarded(BoosterType type) {
  const std::string placement = PlacementOf(type);
  // Without a rewarded ad object the request ends here silently: no grant and no event.
  if (placement.empty() || !_adSystem->Rewarded()) return;
  // The ad may finish after this manager is gone; self is then empty and the reward is dropped.
  _adSystem->Rewarded()->Show(placement, [self = platform::Ref<BoosterManager>(this), type](bool rewarded) {
    if (rewarded && self) self->GrantRewarded(type);
  });
}

void BoosterManager::GrantRewarded(BoosterType type) {
  int32_t count = 0;
  // Missing statistics only leave the ad uncounted; the boosters are still granted.
  auto statistics = _gamePlayDataService->GamePlayData()->StorageData().PlayerStatistics().GetData();
  switch (type) {
    case BoosterType::AddTime:
      count = _settings->AddTimeBoosterSettings.AddTimeCountOnRewarded;
      if (statistics) {
        ++statistics->ADSRewardedAddTimeBoosters;
        ++statistics->ADSRewardedAddTimeBoostersInDay;
      }
      break;
    case BoosterType::HelpFind:
      count = _settings->HelpFindBoosterSettings.HelpsCountOnRewarded;
      if (statistics) {
        ++statistics->ADSRewardedHelpFindBoosters;
        ++statistics->ADSRewardedHelpFindBoostersInDay;
      }
      break;
    case BoosterType::Projector:
      count = _settings->ProjectorBoosterSettings.ProjectorCountOnRewarded;
      if (statistics) {
        ++statistics->ADSRewardedProjectorBoosters;
        ++statistics->ADSRewardedProjectorBoostersInDay;
      }
      break;
  }
  // The counters above and the stock go out in one Save. With default settings a help find stock
  // of 2 becomes 5.
  auto record = _records.Of(type);
  record->SetItemsCount(record->ItemsCount() + count);
  _gamePlayDataService->Save();
  OnGranted.Raise(type, count);
}

void BoosterManager::Award(const std::string& reason, BoosterType type, int32_t count) {
  // Checked before the stock is touched, because _records.Of would accept the projector.
  if (type != BoosterType::AddTime && type != BoosterType::HelpFind) {
    throw std::invalid_argument(
        platform::Format("[BoosterManager] The market grants no booster of type {0}.", static_cast<int>(type)));
  }
  auto record = _records.Of(type);
  record->SetItemsCount(record->ItemsCount() + count);
  _gamePlayDataService->Save();
  platform::Log::Info(platform::Format("[BoosterManager] Award {0} x{1} ({2}).", static_cast<int>(type), count, reason));
  OnGranted.Raise(type, count);
}

}  // namespace game
