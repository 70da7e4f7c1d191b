/*
 * Declares the provider that joins the saved consent flag to the dialog shown for it. The dialog,
 * the caller's callback and the accept subscription are state of one pending request: HandleGdpr
 * fills them and OnApplied releases them. The object must be owned by a shared_ptr, because the
 * subscription reaches it through a weak pointer.
 */
#pragma once
// The game's GDPR layer: the saved flag "is_gdpr_applied" and the dialog that sets it.
#include <functional>
#include <memory>

#include "game/core/storage/game_play_data_service.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/services/consent/i_gdpr_provider.h"
#include "game/ui/dialogs/gdpr_dialog.h"
#include "game/ui/l10n/localization_service.h"
#include "game/ui/view_builder.h"
#include "platform/di/container.h"

namespace game {

class GDRPProvider final : public IGDPRProvider, public std::enable_shared_from_this<GDRPProvider> {
 public:
  using Inject = platform::di::Deps<ViewBuilder, GamePlayDataService, IAnalyticsService, LocalizationService>;
  GDRPProvider(std::shared_ptr<ViewBuilder> viewBuilder, std::shared_ptr<GamePlayDataService> gamePlayDataService,
               std::shared_ptr<IAnalyticsService> analyticsService,
               std::shared_ptr<LocalizationService> localizationService);

  bool HasUserConsent() const override;
  void HandleGdpr(std::function<void()> onConfirmed) override;

  // The open dialog, for the player's input layer and tests.
  GDPRDialog* Dialog() const { return _gdprModel.get(); }

 private:
  // Runs from the dialog's accept event and ends the pending request.
  void OnApplied();

  std::shared_ptr<ViewBuilder> _viewBuilder;
  std::shared_ptr<GamePlayDataService> _gamePlayDataService;
  std::shared_ptr<IAnalyticsService> _analyticsService;
  std::shared_ptr<LocalizationService> _localizationService;
  // Null until HandleGdpr first builds the dialog, and null again from acceptance on.
  std::shared_ptr<GDPRDialog> _gdprModel;
  // Each HandleGdpr call overwrites it, so only the latest caller is told.
  std::function<void()> _onConfirmed;
  platform::ScopedConnection _applied;
};

}  // namespace game
