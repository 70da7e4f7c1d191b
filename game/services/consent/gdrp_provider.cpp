/*
 * Asks the player for GDPR acceptance and records the answer. HandleGdpr stores the caller's
 * callback and opens the dialog; acceptance comes back through OnApplied, which reports, saves,
 * closes and then continues the caller.
 */
#include "game/services/consent/gdrp_provider.h"

#include "game/core/class_extensions.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "platform/app/log.h"

namespace game {

GDRPProvider::GDRPProvider(std::shared_ptr<IGDPRDialogOpener> dialogOpener,
                           std::shared_ptr<GamePlayDataService> gamePlayDataService,
                           std::shared_ptr<IAnalyticsService> analyticsService)
    : _dialogOpener(ClassExtensions::ThrowIfNull(dialogOpener)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)) {}

bool GDRPProvider::HasUserConsent() const { return _gamePlayDataService->GameFastData()->IsGDPRApplied(); }

void GDRPProvider::HandleGdpr(std::function<void()> onConfirmed) {
  // Stored before Open, so it is in place whenever the dialog reports acceptance.
  _onConfirmed = std::move(onConfirmed);
  std::weak_ptr<GDRPProvider> weak = weak_from_this();
  const bool opened = _dialogOpener->Open([weak] {
    if (auto self = weak.lock()) self->OnApplied();
  });
  if (!opened) platform::Log::Error("[GDRPProvider] The UI root is not built; the privacy dialog cannot open.");
}

void GDRPProvider::OnApplied() {
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>("gdpr", "first_launch", ShowResult::Applied), true);
  // The flag must be set before the callback runs: ConsentService reads it again through
  // HasUserConsent to work out the result.
  _gamePlayDataService->GameFastData()->SetIsGDPRApplied(true);
  _dialogOpener->Close();
  // The callback runs from a local, so a HandleGdpr call made inside it can store a new one
  // without replacing the function being executed.
  if (auto confirmed = std::move(_onConfirmed)) confirmed();
}

}  // namespace game
