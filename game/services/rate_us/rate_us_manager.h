#pragma once
// RateUsManager: the rule that says whether the rate-us dialog may open between regular levels.
//
//   if (rateUs->IsRateUs()) ShowRateUsDialog();     // the game service, before the next level
//   rateUs->SetIsNeedToShowRateUsDialog(false);     // the dialog, when it shows
//
// IsRateUs: false once the dialog showed in this process, before the first completed level, once
// the game is rated, or after six shows; else true when more than a day (86400 s) passed since the
// stored show time, by the trusted clock (INTPService). The dialog stores the time and counts the
// show; the flag lives for the process only. Main thread only.
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/services/ntp/i_ntp_service.h"
#include "platform/di/deps.h"

namespace game {

class RateUsManager {
 public:
  static constexpr int32_t kMaxShowCount = 5;          // shows counted above this stop the prompt
  static constexpr float kSecondsBetweenShows = 86400.0f;

  using Inject = platform::di::Deps<GamePlayDataService, INTPService>;
  // ArgumentNullException naming the missing collaborator's type.
  RateUsManager(std::shared_ptr<GamePlayDataService> gamePlayDataService, std::shared_ptr<INTPService> ntpService);

  bool IsNeedToShowRateUsDialog() const { return _isNeedToShowRateUsDialog; }
  void SetIsNeedToShowRateUsDialog(bool value) { _isNeedToShowRateUsDialog = value; }
  bool IsRateUs() const;

 private:
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<INTPService> _ntpService;
  bool _isNeedToShowRateUsDialog = true;
};

}  // namespace game
