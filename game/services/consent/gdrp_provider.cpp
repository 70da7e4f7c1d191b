/*
 * Asks the player to accept the GDPR dialog and records the answer. HandleGdpr keeps the caller's
 * callback, builds the dialog on first need and subscribes to its accept button; OnApplied then
 * reports the event, saves the flag, hides the dialog and runs the callback last. HasUserConsent
 * reads that same saved flag, but HandleGdpr does not check it, so the caller decides whether to
 * ask.
 */
#include "game/services/consent/gdrp_provider.h"

#include "game/core/class_extensions.h"
#include "game/services/analytics/popup_analytic_event.h"
#include "platform/app/log.h"

namespace game {

GDRPProvider::GDRPProvider(std::shared_ptr<ViewBuilder> viewBuilder,
                           std::shared_ptr<GamePlayDataService> gamePlayDataService,
                           std::shared_ptr<IAnalyticsService> analyticsService,
                           std::shared_ptr<LocalizationService> localizationService)
    : _viewBuilder(ClassExtensions::ThrowIfNull(viewBuilder)),
      _gamePlayDataService(ClassExtensions::ThrowIfNull(gamePlayDataService)),
      _analyticsService(ClassExtensions::ThrowIfNull(analyticsService)),
      _localizationService(ClassExtensions::ThrowIfNull(localizationService)) {}

bool GDRPProvider::HasUserConsent() const { return _gamePlayDataService->GameFastData()->IsGDPRApplied(); }

void GDRPProvider::HandleGdpr(std::function<void()> onConfirmed) {
  _onConfirmed = std::move(onConfirmed);
  if (!_gdprModel) {
    auto* root = _viewBuilder->DialogsRoot();
    if (!root) {
      platform::Log::Error("[GDRPProvider] The UI root is not built; the privacy dialog cannot open.");
      return;
    }
    _gdprModel = GDPRDialog::Create(*root, *_localizationService);
  }
  // The handler holds a weak reference, so the subscription does not keep the provider alive.
  // weak_from_this needs a shared_ptr owner; without one the lock fails and acceptance is ignored.
  std::weak_ptr<GDRPProvider> weak = weak_from_this();
  _applied = _gdprModel->OnAcceptClicked.Subscribe([weak] {
    if (auto self = weak.lock()) self->OnApplied();
  });
  _gdprModel->Show(nullptr);
}

void GDRPProvider::OnApplied() {
  _applied.Disconnect();
  _analyticsService->SendEvent(std::make_shared<PopupAnalyticEvent>("gdpr", "first_launch", ShowResult::Applied), true);
  _gamePlayDataService->GameFastData()->SetIsGDPRApplied(true);
  // Moving the pointer out empties the member at once, so Dialog() returns null while the hide is
  // still running and a new HandleGdpr builds a fresh dialog. The hide callback's copy keeps the
  // old one alive until Dispose.
  auto dialog = std::move(_gdprModel);
  dialog->Hide([dialog] { dialog->Dispose(); });
  // Runs after the flag is set, so the callback already sees HasUserConsent as updated. An empty
  // callback is skipped.
  if (auto confirmed = std::move(_onConfirmed)) confirmed();
}

}  // namespace game
