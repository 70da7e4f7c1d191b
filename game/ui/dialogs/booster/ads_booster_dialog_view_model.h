#pragma once
// ADSBoosterDialogViewModel: the free-booster dialog's view model. The booster service fills it for a
// booster type (SetState), shows it and listens to its two events; the player's choice closes it.
//
//   auto dialog = viewModelService->GetOrCreateIfNotExist<ADSBoosterDialogViewModel>();
//   auto c = dialog->OnContinueButtonClicked.Subscribe(...);
//   dialog->SetState(BoosterType::HelpFind);    // makes the view so its texts are set before the show
//   dialog->ShowView(nullptr);
//
// SetState per type: add time shows the clock, "+30" and "x3"; help find the magnifier and "x3";
// the projector its picture and no amounts. Get and back each turn the get button off, raise their
// event once and close with HideViewAndDispose. Lifetime: from its request to that close.
#include <memory>
#include <string>

#include "game/economy/boosters/booster_type.h"
#include "game/economy/boosters/boosters_settings.h"
#include "game/ui/dialogs/booster/ads_booster_dialog.h"
#include "game/ui/l10n/localization_system.h"
#include "game/ui/vm/view_model_dialog.h"
#include "platform/base/event.h"
#include "platform/di/deps.h"

namespace game {

class ADSBoosterDialogViewModel final : public ViewModelDialog<AdsBoosterDialog> {
 public:
  using Inject = platform::di::Deps<ViewDialogService, BoostersSettings, platform::di::Optional<LocalizationSystem>>;
  // ArgumentNullException naming the dialog service or the settings when missing.
  ADSBoosterDialogViewModel(std::shared_ptr<ViewDialogService> viewDialogService, std::shared_ptr<BoostersSettings> settings,
                            std::shared_ptr<LocalizationSystem> localizationSystem = nullptr);

  void SetState(BoosterType boosterType);
  game::BoosterType BoosterType() const { return _boosterType; }

  platform::Event<> OnContinueButtonClicked;
  platform::Event<> OnBackButtonClicked;

 protected:
  void SubscribeView() override;
  void UnSubscribeView() override;
  void OnViewShowingChanged() override;

 private:
  std::string Translate(const char* key) const;
  void ContinueButtonClickedHandler();
  void BackButtonClickedHandler();

  std::shared_ptr<BoostersSettings> _settings;
  std::shared_ptr<LocalizationSystem> _localizationSystem;
  game::BoosterType _boosterType = game::BoosterType::AddTime;
  platform::ConnectionBag _viewConnections;
  bool _isAnswered = false;
};

}  // namespace game
