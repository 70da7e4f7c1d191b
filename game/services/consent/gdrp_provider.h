/*
 * Joins the saved GDPR flag, the privacy dialog and analytics behind IGDPRProvider. The callback
 * given to HandleGdpr waits in _onConfirmed until OnApplied runs it.
 */
#pragma once
// The game's GDPR layer: the saved flag "is_gdpr_applied" and the dialog that sets it.
#include <functional>
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/consent/i_gdpr_dialog_opener.h"
#include "game/services/consent/i_gdpr_provider.h"
#include "platform/di/deps.h"

namespace game {

// Must be owned by a shared_ptr: HandleGdpr relies on weak_from_this, and without an owner the
// dialog's acceptance would not reach OnApplied.
class GDRPProvider final : public IGDPRProvider, public std::enable_shared_from_this<GDRPProvider> {
 public:
  using Inject = platform::di::Deps<IGDPRDialogOpener, GamePlayDataService, IAnalyticsService>;
  GDRPProvider(std::shared_ptr<IGDPRDialogOpener> dialogOpener,
               std::shared_ptr<GamePlayDataService> gamePlayDataService,
               std::shared_ptr<IAnalyticsService> analyticsService);

  bool HasUserConsent() const override;
  void HandleGdpr(std::function<void()> onConfirmed) override;

 private:
  void OnApplied();

  std::shared_ptr<IGDPRDialogOpener> _dialogOpener;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  // Holds a single callback; another HandleGdpr call replaces the one that is waiting.
  std::function<void()> _onConfirmed;
};

}  // namespace game
