#pragma once
// LivesService: the query and change front for lives that the level flow, the dialogs and the grants
// call. It changes the saved records; LivesManager owns the clocks and the indicator event.
//
//   if (livesService->IsLivesEmpty()) OpenNoLivesDialog();
//   livesService->DecreaseLives(LivesReasons::GIVE_UP);     // saved at once, "life_flow" {-1, reason}
//   livesService->RestoreLives(LivesReasons::IAP);          // to MaxLives, even during infinite lives
//
// Rules:
// - While infinite lives run (IsInfiniteLives), IncreaseLives and DecreaseLives do nothing; a refill
//   still works. Decreases stop at 0 and increases at MaxLives.
// - Every change sets the count (which reaches LivesManager's handler first), then saves the whole
//   document, then sends "life_flow". A call that changes nothing saves and sends nothing.
// - The two records are taken from the document at construction; the document's loader guarantees
//   both exist by then. Main thread only; handlers of the record's OnChanged may call back in.
#include <cstdint>
#include <memory>
#include <string>

#include "game/core/storage/game_play_data_service.h"
#include "game/core/storage/records/bonus_data.h"
#include "game/core/storage/records/lifes_data.h"
#include "game/economy/lives/lives_settings.h"
#include "game/services/analytics/i_analytics_service.h"
#include "platform/di/deps.h"

namespace game {

class LivesService {
 public:
  using Inject = platform::di::Deps<LivesSettings, GamePlayDataService, IAnalyticsService>;
  LivesService(std::shared_ptr<LivesSettings> livesSettings, std::shared_ptr<GamePlayDataService> gamePlayDataService,
               std::shared_ptr<IAnalyticsService> analyticsService);

  int32_t MaxLives() const { return _livesSettings->MaxLives; }
  int32_t LivesCount() const { return _livesData->LivesCount(); }
  // At or above the maximum: a damaged save or a lowered MaxLives can leave more, and those must
  // neither refill nor count down. Likewise a damaged count below zero is empty.
  bool IsLivesFull() const { return LivesCount() >= MaxLives(); }
  bool IsLivesEmpty() const { return LivesCount() <= 0; }
  bool IsInfiniteLives() const { return _infinityLivesData->remainingTime > 0.0f; }

  void IncreaseLives(const std::string& reason);
  void DecreaseLives(const std::string& reason);
  void RestoreLives(const std::string& reason);

 private:
  void ChangeLives(int32_t newCount, int32_t value, const std::string& reason);

  std::shared_ptr<LivesSettings> _livesSettings;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<storage::LifesData> _livesData;
  std::shared_ptr<storage::InfinityLivesBonusData> _infinityLivesData;
};

}  // namespace game
